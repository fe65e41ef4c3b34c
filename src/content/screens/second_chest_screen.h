#pragma once
// The second chest panel ("secondChestPanel", inside the chest menu object): the same framed
// look as the three-choice panel, with three options ("secondChestOption1" … "3"), each holding
// the seven reward controls of ChestMenuOption ("option1_HeartButton",
// "option1_GreenPotion1Button", "option1_GreenPotion2Button", "option1_BluePotionButton",
// "option1_RedPotionButton", "option1_CoinButton", "option1_CrystalButton", and the same for
// options 2 and 3), of which the panel shows one per option.
#include "engine/scene/scene_object.h"

namespace game {
class ChestMenu;
class PlayerStats;
class UIManager;
}  // namespace game

namespace content {

class Art;

// Builds the panel, hidden, under `chestMenu` and wires ChestMenu and its three options;
// `threeChoicePanel` is the panel it stands in for.
game::ChestMenu& BuildSecondChestPanel(engine::SceneObject& chestMenu,
                                       engine::SceneObject& threeChoicePanel, const Art& art,
                                       game::UIManager& ui, game::PlayerStats& stats);

}  // namespace content

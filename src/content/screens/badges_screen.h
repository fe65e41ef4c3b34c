#pragma once
// The badges screen (badgesMenu): the four equip slots, the twelve badges, their upgrade
// panels and the slots' unlock menus, all wired into the badges menu and the badges.
// BadgeSlotWidget also draws the pause menu's read-only copies of the slots.
#include "engine/scene/scene_object.h"

namespace game {
class BadgeSlot;
class BadgesMenu;
class UIManager;
}  // namespace game

namespace content {

class Art;

namespace screens {

// A slot on `o`: a gold frame, the twelve badge pictures (all hidden) and the lock.
game::BadgeSlot& BadgeSlotWidget(engine::SceneObject& o, const Art& art);

void BuildBadgesMenu(engine::SceneObject& canvas, game::UIManager& ui, const Art& art,
                     game::BadgesMenu& menu);

}  // namespace screens
}  // namespace content

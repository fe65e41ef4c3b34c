#pragma once
// The game's managers and the twelve badge objects, built under one parent and wired among
// themselves. The scene wires what reaches outside them (the hero, the screens) before the
// parent becomes active, because the save manager loads the whole store at its early start.
#include "engine/scene/scene_object.h"

namespace engine {
class AudioSource;
}

namespace game {
class SaveManager;
class CurrencyManager;
class CostManager;
class CharacterStats;
class CharacterMenu;
class StoryMenu;
class BadgesMenu;
class AudioManager;
class UIManager;
}  // namespace game

namespace content {

class SoundBank;

struct Managers {
    game::SaveManager* saveManager = nullptr;
    game::CurrencyManager* currencyManager = nullptr;
    game::CostManager* costManager = nullptr;
    game::CharacterStats* characterStats = nullptr;
    game::CharacterMenu* characterMenu = nullptr;
    game::StoryMenu* storyMenu = nullptr;
    game::BadgesMenu* badgesMenu = nullptr;
    game::AudioManager* audioManager = nullptr;
    engine::AudioSource* levelUpSound = nullptr;
};

Managers BuildManagers(engine::SceneObject& parent, const SoundBank& sounds);

// The managers' references to the UI manager, which is built after them: the save manager's, the
// badges menu's and every badge's.
void WireUIManager(const Managers& m, game::UIManager& ui);

}  // namespace content

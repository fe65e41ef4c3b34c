#pragma once
// The game's screens on the canvas, one builder each. Every builder creates its screen object
// under `canvas` with the name of the UIManager field that holds it ("firstMainMenu",
// "pauseMenu", …), wires that field and the fields of every widget on it, and names each object
// that a field names after that field, so scripted players find them by name. Buttons call the
// UIManager operation of the same name (the main menu's play button is "RestartButton").
// Screens start hidden, except where the UI manager's start call decides.
#include <array>
#include <functional>

#include "content/screens/main_menu_scenery.h"
#include "engine/scene/scene_object.h"

namespace engine {
class UIImage;
}

namespace game {
class DailyBoard;
class UIManager;
class AudioManager;
class SaveManager;
class StoryMenu;
class Merchant;
class MainMenuDayNightManager;
}  // namespace game

namespace content {

class Art;

namespace screens {

// A button press bound to an operation of a component: the UI manager, the HUD or the run
// session.
template <class C, class Op>
std::function<void()> Call(C& component, Op op) {
    return [&component, op] { (component.*op)(); };
}

struct MainMenuScreen {
    // mainMenuCharacterImage … mainMenuCharacterImagePurple, for the character menu.
    std::array<engine::SceneObject*, 6> characterImage{};
    game::MainMenuDayNightManager* dayNight = nullptr;
    FreeEnergyWidgets freeEnergy{};
};
// The debug panel with its three buttons is added only when `save` is given.
MainMenuScreen BuildMainMenu(engine::SceneObject& canvas, game::UIManager& ui, const Art& art,
                             game::SaveManager* save);

struct HudScreen {
    engine::UIImage* amuletOfTrueSightSign = nullptr;
    engine::SceneObject* amuletOfTrueSightSignGlow = nullptr;
    // movesPrompt, doorsPrompt, healthPrompt, by game::FirstRunPrompt.
    std::array<engine::SceneObject*, 3> firstRunBanners{};
};
// gameUI (bars, run texts, pause button, streak panel, amulet sign, first-run banners) and
// gameButtons.
HudScreen BuildHud(engine::SceneObject& canvas, game::UIManager& ui, const Art& art);
void BuildMoveButtons(engine::SceneObject& canvas, game::UIManager& ui, const Art& art);
// The three hidden banners of the first runs' lessons on the HUD, by game::FirstRunPrompt.
std::array<engine::SceneObject*, 3> BuildFirstRunBanners(engine::SceneObject& hud, const Art& art);

void BuildPauseMenu(engine::SceneObject& canvas, game::UIManager& ui, const Art& art);
void BuildEndGameMenu(engine::SceneObject& canvas, game::UIManager& ui, const Art& art);
// merchantMenu with its Merchant, whose price texts it wires; returned for the rest of its
// references.
game::Merchant& BuildMerchantMenu(engine::SceneObject& canvas, game::UIManager& ui, const Art& art);
// The three not-enough menus.
void BuildNotEnoughMenus(engine::SceneObject& canvas, game::UIManager& ui, const Art& art);
void BuildLoadingScreen(engine::SceneObject& canvas, game::UIManager& ui);

// The settings screen with the two volume rows of `audio`, whose level marks it wires.
void BuildSettingsMenu(engine::SceneObject& canvas, game::UIManager& ui, game::AudioManager& audio);
// What the player keeps between runs, refreshed by the logic on the screen object.
void BuildPermenantUpgradesMenu(engine::SceneObject& canvas, game::UIManager& ui);
// The player's records, refreshed by the logic on the screen object.
void BuildLeaderboard(engine::SceneObject& canvas, game::UIManager& ui, game::DailyBoard* board);
// The feats of the tower with their progress, refreshed by the logic on the screen object.
void BuildAchievementsMenu(engine::SceneObject& canvas, game::UIManager& ui, const Art& art,
                           game::StoryMenu& story);

// An empty, hidden screen object under `canvas`, named `name`, that takes every press.
engine::SceneObject& ScreenObject(engine::SceneObject& canvas, const char* name,
                                  bool dimmed = false);

}  // namespace screens
}  // namespace content

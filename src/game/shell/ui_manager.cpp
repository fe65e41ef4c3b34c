// The keyboard and move handlers, the screen switches and the main menu's sub-screens.
#include "game/shell/ui_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/badges/badges_menu.h"
#include "game/inhabitants/particles/level_up_particle_generator.h"
#include "game/progression/character_menu.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/audio_manager.h"

namespace game {

namespace {

void Show(engine::SceneObject* screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

engine::AudioSource* MusicOf(engine::SceneObject* screen) {
    return screen ? screen->Get<engine::AudioSource>() : nullptr;
}

// The story screen's own refresh comes with the story screen; the check is made when this
// compiles, so nothing needs rewiring once it exists.
template <class Menu>
void UpdateStory(Menu* menu) {
    if constexpr (requires(Menu & m) { m.UpdateStoryMenu(); }) {
        if (menu) menu->UpdateStoryMenu();
    }
}

}  // namespace

void UIManager::VisitReferences(engine::References& refs) {
    refs.Required("adsManager", adsManager);
}

void UIManager::Start() {
    healthBarUIScaler = kHealthBarUIScaler;
    CloseBadgesMenu();
    CloseCharacterMenu();
    OpenFirstMainMenu();
}

// The loading screen covers a run's first 0.6 s, while the tower is built and the hero placed:
// the run has not begun, and the delayed start would clear menuOpen beneath a pause menu.
bool UIManager::InPlay() const {
    if (menuOpen || !playerStats || !playerControl) return false;
    if (loadingScreen && loadingScreen->ActiveInHierarchy()) return false;
    return !playerStats->dead && !playerControl->inLobby;
}

void UIManager::FrameTick(float) {
    if (menuOpen) return;
    const engine::Input& input = GetScene().GetInput();
    // A phone call or a switch to another window must not cost the player the run.
    if (input.FocusLost() && InPlay()) {
        OpenPauseMenu();
        return;
    }
    using engine::Key;
    if (input.KeyDown(Key::RightArrow) || input.KeyDown(Key::D)) RightJumpButtonDown();
    if (input.KeyDown(Key::LeftArrow) || input.KeyDown(Key::A)) LeftJumpButtonDown();
    if (input.KeyDown(Key::X)) RightBlinkButtonDown();
    if (input.KeyDown(Key::Z)) LeftBlinkButtonDown();
    if (input.KeyDown(Key::Escape)) OpenPauseMenu();
    if (input.KeyDown(Key::P) && levelUpParticleGenerator) levelUpParticleGenerator->Explode();
}

void UIManager::MoveButtonDown(bool directionRight, Move move) {
    if (menuOpen || !playerControl) return;
    playerControl->directionRight = directionRight;
    (playerControl->*move)();
}

void UIManager::RightJumpButtonDown() { MoveButtonDown(true, &PlayerControl::RightJump); }
void UIManager::LeftJumpButtonDown() { MoveButtonDown(false, &PlayerControl::LeftJump); }
void UIManager::RightBlinkButtonDown() { MoveButtonDown(true, &PlayerControl::RightBlink); }
void UIManager::LeftBlinkButtonDown() { MoveButtonDown(false, &PlayerControl::LeftBlink); }

std::array<engine::SceneObject*, kSwitchedScreenCount> UIManager::SwitchedScreens() const {
    return {firstMainMenu, pauseMenu, endGameMenu,  gameButtons,
            gameUI,        chestMenu, merchantMenu, settingsMenu};
}

void UIManager::ApplyScreenSwitch(ScreenSwitchRow row) {
    const ScreenSwitch& screenSwitch = kScreenSwitches[static_cast<std::size_t>(row)];
    const auto screens = SwitchedScreens();
    for (std::size_t i = 0; i < kSwitchedScreenCount; ++i) Show(screens[i], screenSwitch.shown[i]);
    menuOpen = screenSwitch.menuOpen;
}

void UIManager::OpenFirstMainMenu() {
    CurrencyTextsUpdate();
    ApplyScreenSwitch(ScreenSwitchRow::OpenFirstMainMenu);
    Show(storyMenu, false);
}

// Every way to pause (Escape, the pause button, a lost focus) comes here. A pause menu over a
// run that is loading or whose hero is dying would pause nothing, and its continue would lead
// past the end-of-run menu, so it only opens over a run in play.
void UIManager::OpenPauseMenu() {
    if (!InPlay()) return;
    ApplyScreenSwitch(ScreenSwitchRow::OpenPauseMenu);
    if (audioManager && audioManager->gamePlayMusic) audioManager->gamePlayMusic->Pause();
}

void UIManager::ContinueButton() {
    ApplyScreenSwitch(ScreenSwitchRow::ContinueButton);
    engine::AudioSource* music = audioManager ? audioManager->gamePlayMusic : nullptr;
    const bool onRestFloor = playerStats && playerStats->onRestFloor;
    // On a rest floor the music stays paused until the hero leaves it.
    if (music && !music->IsPlaying() && !onRestFloor) music->UnPause();
}

void UIManager::OpenMerchantMenu() { ApplyScreenSwitch(ScreenSwitchRow::OpenMerchantMenu); }

void UIManager::OpenStreakMenu() { Show(streakMenu, true); }
void UIManager::CloseStreakMenu() { Show(streakMenu, false); }
void UIManager::OpenLoadingScreen() { Show(loadingScreen, true); }
void UIManager::CloseLoadingScreen() { Show(loadingScreen, false); }

const std::array<UIManager::SubScreenRow, kSubScreenCount>& UIManager::SubScreens() {
    using U = UIManager;
    // By SubScreen. The not-enough menus leave menuOpen as it is: they open over the main menu
    // or the end-of-run menu, which have already set it.
    static const std::array<SubScreenRow, kSubScreenCount> rows{{
        {&U::achievementsMenu, true, nullptr, nullptr, nullptr},
        {&U::leaderboard, true, nullptr, nullptr, nullptr},
        {&U::settingsMenu, true, nullptr, nullptr, &U::SettingsMenuCloseSteps},
        {&U::characterMenu, true, nullptr, &U::CharacterMenuOpenSteps, &U::CharacterMenuCloseSteps},
        {&U::permenantUpgradesMenu, true, nullptr, nullptr, nullptr},
        {&U::badgesMenu, true, nullptr, &U::BadgesMenuOpenSteps, nullptr},
        {&U::storyMenu, true, nullptr, &U::StoryMenuOpenSteps, &U::StoryMenuCloseSteps},
        {&U::shopMenu, true, &U::ShopMenuBeforeShow, &U::ShopMenuOpenSteps, nullptr},
        {&U::notEnoughEnergyMenu, false, nullptr, nullptr, nullptr},
        {&U::notEnoughCoinsMenu, false, nullptr, nullptr, nullptr},
        {&U::notEnoughCrystalMenu, false, nullptr, nullptr, nullptr},
    }};
    return rows;
}

void UIManager::OpenSubScreen(SubScreen screen) {
    const auto index = static_cast<std::size_t>(screen);
    if (index >= kSubScreenCount) return;
    const SubScreenRow& row = SubScreens()[index];
    if (row.beforeShow) (this->*row.beforeShow)();
    Show(this->*row.screen, true);
    if (row.afterShow) (this->*row.afterShow)();
    if (row.setsMenuOpen) menuOpen = true;
}

void UIManager::CloseSubScreen(SubScreen screen) {
    const auto index = static_cast<std::size_t>(screen);
    if (index >= kSubScreenCount) return;
    const SubScreenRow& row = SubScreens()[index];
    Show(this->*row.screen, false);
    if (row.afterHide) (this->*row.afterHide)();
    CurrencyTextsUpdate();
}

void UIManager::CharacterMenuOpenSteps() {
    if (!characterMenuLogic) return;
    characterMenuLogic->InitialUpdate();
    characterMenuLogic->LevelUpButtonCheck();
    characterMenuLogic->UpdateLevelRelateds();
}

// Looking at a locked character makes it the in-memory choice; leaving the menu, by the select
// or the close control, must not let the next run play it.
void UIManager::CharacterMenuCloseSteps() {
    if (characterMenuLogic) characterMenuLogic->ReturnToStoredChoice();
}

void UIManager::BadgesMenuOpenSteps() {
    if (badgesMenuLogic) badgesMenuLogic->BadgesMenuUpdate();
}

void UIManager::StoryMenuOpenSteps() {
    CurrencyTextsUpdate();
    UpdateStory(storyMenuLogic);
    if (engine::AudioSource* music = MusicOf(firstMainMenu)) music->Stop();
    if (storyMenuSoundtrack) storyMenuSoundtrack->Play();
}

void UIManager::StoryMenuCloseSteps() {
    if (engine::AudioSource* music = MusicOf(firstMainMenu)) music->Play();
    if (storyMenuSoundtrack) storyMenuSoundtrack->Stop();
    if (saveManager && storyMenuLogic) {
        GetScene().Store().SetInt(saveManager->activeFragmentNumber,
                                  storyMenuLogic->activeFragmentNumber);
    }
}

void UIManager::SettingsMenuCloseSteps() {
    if (!saveManager || !audioManager) return;
    GetScene().Store().SetInt(saveManager->musicVolume, audioManager->musicVolume);
    GetScene().Store().SetInt(saveManager->masterVolume, audioManager->masterVolume);
}

void UIManager::ShopMenuBeforeShow() {
    CloseNotEnoughtEnergyMenu();
    CloseNotEnoughtCoinsMenu();
    CloseNotEnoughtCrystalMenu();
}

// The shop's own set-up (its reward panels) comes with the shop; until then the screen is a
// titled panel with its close control.
void UIManager::ShopMenuOpenSteps() {}

}  // namespace game

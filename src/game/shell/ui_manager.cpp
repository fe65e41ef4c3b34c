#include "game/shell/ui_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/input/input.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/audio/audio_manager.h"
#include "game/balances/currency_manager.h"
#include "game/chest/chest_menu.h"
#include "game/chest/chest_menu_options.h"
#include "game/progression/level_up_particle_generator.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/first_run_prompts.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shop/merchant.h"
#include "game/widgets.h"

namespace game {

void UIManager::Start() {
    CloseBadgesMenu();
    CloseCharacterMenu();
    OpenFirstMainMenu();
}

// The loading screen covers a run's first 0.6 s, while the tower is built and the hero placed:
// the run has not begun, and the delayed start would clear menuOpen beneath a pause menu.
bool UIManager::InPlay() const {
    // Tested before the references, so an open menu settles the answer by itself. A missing
    // reference further down also counts as not in play, which keeps the pause menu shut.
    if (menuOpen) return false;
    REQUIRE_REF_OR(playerStats, false);
    REQUIRE_REF_OR(playerControl, false);
    REQUIRE_REF_OR(loadingScreen, false);
    if (loadingScreen->ActiveInHierarchy()) return false;
    return !playerStats->dead && !playerControl->inLobby;
}

// The enemy's own hero, as the enemy holds it: a bare test tower has enemies without one.
bool UIManager::TowerPaused(const engine::SceneObject* hero) const {
    if (menuOpen) return true;
    const PlayerStats* stats = hero ? hero->Get<PlayerStats>() : nullptr;
    return stats && stats->onRestFloor;
}

bool UIManager::MainMenuShown() const {
    return firstMainMenu && firstMainMenu->ActiveInHierarchy();
}

void UIManager::FrameTick(float) {
    const engine::Input& input = GetScene().GetInput();
    using engine::Key;
    // Escape is a toggle: the Escape that paused a run, pressed again, continues it. Every other
    // key waits for the menus to close.
    if (menuOpen) {
        REQUIRE_REF(pauseMenu);
        if (input.KeyDown(Key::Escape) && pauseMenu->ActiveInHierarchy()) ContinueButton();
        // Returns even after ContinueButton has run. Without this the same Escape press would go
        // on to the OpenPauseMenu call below and could pause the run it has just continued.
        return;
    }
    // A phone call or a switch to another window must not cost the player the run.
    if (input.FocusLost() && InPlay()) {
        OpenPauseMenu();
        // Move keys that went down in the same frame are dropped, so the run stops where the focus
        // was lost.
        return;
    }
    // The two keys of a jump share one test, so pressing both in the same frame makes one call,
    // not two. The four moves are not exclusive, though: a jump key and a blink key going down
    // together are both passed on, the jump first.
    if (input.KeyDown(Key::RightArrow) || input.KeyDown(Key::D)) RightJumpButtonDown();
    if (input.KeyDown(Key::LeftArrow) || input.KeyDown(Key::A)) LeftJumpButtonDown();
    if (input.KeyDown(Key::X)) RightBlinkButtonDown();
    if (input.KeyDown(Key::Z)) LeftBlinkButtonDown();
    // Needs no test here, since OpenPauseMenu itself does nothing unless a run is in play.
    if (input.KeyDown(Key::Escape)) OpenPauseMenu();
    if (input.KeyDown(Key::P)) {
        REQUIRE_REF(levelUpParticleGenerator);
        levelUpParticleGenerator->Explode();
    }
}

// The common path of the four moves. The move arrives as a pointer to a PlayerControl method, so
// the menu test, the word to the prompts and the facing are written once. FrameTick has already
// returned when a menu is open; the test here also covers a handler called from elsewhere.
void UIManager::MoveButtonDown(bool directionRight, Move move) {
    if (menuOpen) return;
    REQUIRE_REF(playerControl);
    REQUIRE_REF(firstRunPrompts);
    // Told before the move is tried, because the prompts count the press itself, whether or not
    // the hero can make the move.
    firstRunPrompts->MoveMade();
    // Set before the call, so the move method already finds the new facing when it runs.
    playerControl->directionRight = directionRight;
    (playerControl->*move)();
}

// Each handler passes the facing and the method separately, so the two must name the same side.
void UIManager::RightJumpButtonDown() { MoveButtonDown(true, &PlayerControl::RightJump); }
void UIManager::LeftJumpButtonDown() { MoveButtonDown(false, &PlayerControl::LeftJump); }
void UIManager::RightBlinkButtonDown() { MoveButtonDown(true, &PlayerControl::RightBlink); }
void UIManager::LeftBlinkButtonDown() { MoveButtonDown(false, &PlayerControl::LeftBlink); }

// The order is a contract with kScreenSwitches: entry i here is shown or hidden by shown[i] of a
// row. Moving a screen means moving its column in every row. The array is built from the members
// on each call, so it holds the references as they are now.
std::array<engine::SceneObject*, kSwitchedScreenCount> UIManager::SwitchedScreens() const {
    return {firstMainMenu, pauseMenu, endGameMenu,  gameButtons,
            gameUI,        chestMenu, merchantMenu, settingsMenu};
}

// Sets every switched screen, not just those that change, so the result does not depend on which
// screens were up before. menuOpen comes from the same row, which keeps the flag in step with what
// is on view. Screens outside SwitchedScreens are left as they are.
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
    GetScene().Store().Checkpoint();
}

// Every way to pause (Escape, the pause button, a lost focus) comes here. A pause menu over a
// run that is loading or whose hero is dying would pause nothing, and its continue would lead
// past the end-of-run menu, so it only opens over a run in play.
void UIManager::OpenPauseMenu() {
    if (!InPlay()) return;
    // Once this row is applied menuOpen holds back the move handlers. The music comes after it, so
    // the screens do not depend on the audio references.
    ApplyScreenSwitch(ScreenSwitchRow::OpenPauseMenu);
    REQUIRE_REF(audioManager);
    REQUIRE_REF(audioManager->gamePlayMusic);
    audioManager->gamePlayMusic->Pause();
}

// The counterpart of OpenPauseMenu: the screens go back first, then the music. It does not check
// that a run is paused; FrameTick calls it only while the pause menu is up.
void UIManager::ContinueButton() {
    ApplyScreenSwitch(ScreenSwitchRow::ContinueButton);
    REQUIRE_REF(audioManager);
    REQUIRE_REF(playerStats);
    engine::AudioSource* music = audioManager->gamePlayMusic;
    REQUIRE_REF(music);
    // On a rest floor the music stays paused until the hero leaves it.
    if (!music->IsPlaying() && !playerStats->onRestFloor) music->UnPause();
}

void UIManager::OpenMerchantMenu() {
    ApplyScreenSwitch(ScreenSwitchRow::OpenMerchantMenu);
    REQUIRE_REF(merchantMenu);
    Merchant* merchant = merchantMenu->Get<Merchant>();
    REQUIRE_REF(merchant);
    merchant->GenerateCosts();
}

void UIManager::OpenNotEnoughtEnergyMenu(int price) {
    SetText(notEnoughEnergyMenuAmountText, engine::FormatNumber(price));
    OpenNotEnoughtEnergyMenu();
}

void UIManager::OpenNotEnoughtCrystalMenu(int price) {
    SetText(notEnoughCrystalMenuAmountText, engine::FormatNumber(price));
    OpenNotEnoughtCrystalMenu();
}

void UIManager::OpenEndGameMenu() {
    ApplyScreenSwitch(ScreenSwitchRow::OpenEndGameMenu);
    REQUIRE_REF(runSession);
    runSession->ShowEndOfRun();
    // After the run's bank, before the next run: the store's file catches up off the run.
    GetScene().Store().Checkpoint();
}

void UIManager::OpenChestMenu() {
    REQUIRE_REF(chestMenu);
    auto* options = chestMenu->Get<ChestMenuOptions>();
    REQUIRE_REF(options);
    options->CreateOptions();
    REQUIRE_REF(secondChestPanel);
    secondChestPanel->DealOnOpening();
    ApplyScreenSwitch(ScreenSwitchRow::OpenChestMenu);
}

// The streak menu and the loading screen stand outside the switch table. These four only show or
// hide them, and leave menuOpen as it is.
void UIManager::OpenStreakMenu() { Show(streakMenu, true); }
void UIManager::CloseStreakMenu() { Show(streakMenu, false); }
// Showing this screen has an effect beyond its looks: InPlay answers false while it is active, so
// no pause menu can open until CloseLoadingScreen.
void UIManager::OpenLoadingScreen() { Show(loadingScreen, true); }
void UIManager::CloseLoadingScreen() { Show(loadingScreen, false); }

// Hides two of the switched screens without applying a row, so menuOpen and the other screens stay
// as they are. The next ApplyScreenSwitch sets both again.
void UIManager::HideRunControls() {
    Show(gameButtons, false);
    Show(gameUI, false);
}

void UIManager::QuitButton() { GetScene().Quit(); }

void UIManager::RestartButton() {
    REQUIRE_REF(runSession);
    runSession->RestartButton();
}

void UIManager::EnergyGained() {
    REQUIRE_REF(currencyManager);
    if (currencyManager->energy >= kRunEnergyCost) CloseNotEnoughtEnergyMenu();
}

void UIManager::SetHighScore(int score) {
    REQUIRE_REF(runSession);
    runSession->SetHighScore(score);
}

void UIManager::CurrencyTextsUpdate() {
    REQUIRE_REF(hud);
    hud->CurrencyTextsUpdate();
}

void UIManager::UpdateGainCoinText(int coinAmount) {
    REQUIRE_REF(hud);
    hud->UpdateGainCoinText(coinAmount);
}

}  // namespace game

// The keyboard and move handlers, the screen switches and the main menu's sub-screens.
#include "game/shell/ui_manager.h"

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/input/input.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/audio/audio_manager.h"
#include "game/badges/badges_menu.h"
#include "game/progression/achievements_menu.h"
#include "game/progression/character_menu.h"
#include "game/progression/level_up_particle_generator.h"
#include "game/progression/permenant_upgrades_menu.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/first_run_prompts.h"
#include "game/shell/leaderboard.h"
#include "game/shop/merchant.h"
#include "game/shop/shop_menu.h"
#include "game/widgets.h"

namespace game {

namespace {

// The main menu's music is the audio source on its screen object.
engine::AudioSource* MusicOf(engine::SceneObject* screen) {
    REQUIRE_REF_OR(screen, nullptr);
    return screen->Get<engine::AudioSource>();
}

}  // namespace

// The advertising controller is not built yet (game/unbuilt.h).
void UIManager::VisitReferences(engine::References& refs) {
    refs.Required("levelUpParticleGenerator", levelUpParticleGenerator)
        .Required("playerControl", playerControl)
        .Required("playerStats", playerStats)
        .Required("characterStats", characterStats)
        .Required("adsManager", adsManager)
        .Required("audioManager", audioManager)
        .Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("runRecorder", runRecorder)
        .Required("firstRunPrompts", firstRunPrompts)
        .Required("runRecords", runRecords)
        .Required("characterMenuLogic", characterMenuLogic)
        .Required("badgesMenuLogic", badgesMenuLogic)
        .Required("storyMenuLogic", storyMenuLogic)
        .Required("achievementsMenuLogic", achievementsMenuLogic)
        .Required("leaderboardLogic", leaderboardLogic)
        .Required("permenantUpgradesMenuLogic", permenantUpgradesMenuLogic)
        .Required("firstMainMenu", firstMainMenu)
        .Required("pauseMenu", pauseMenu)
        .Required("endGameMenu", endGameMenu)
        .Required("gameUI", gameUI)
        .Required("gameButtons", gameButtons)
        .Required("loadingScreen", loadingScreen)
        .Required("notEnoughEnergyMenu", notEnoughEnergyMenu)
        .Required("notEnoughCoinsMenu", notEnoughCoinsMenu)
        .Required("notEnoughCrystalMenu", notEnoughCrystalMenu)
        .Required("achievementsMenu", achievementsMenu)
        .Required("leaderboard", leaderboard)
        .Required("settingsMenu", settingsMenu)
        .Required("characterMenu", characterMenu)
        .Required("permenantUpgradesMenu", permenantUpgradesMenu)
        .Required("badgesMenu", badgesMenu)
        .Required("storyMenu", storyMenu)
        .Required("shopMenu", shopMenu)
        .Required("chestMenu", chestMenu)
        .Required("merchantMenu", merchantMenu)
        .Required("streakMenu", streakMenu)
        .Required("secondChestPanel", secondChestPanel)
        .Required("notEnoughEnergyMenuAmountText", notEnoughEnergyMenuAmountText)
        .Required("notEnoughCoinsMenuAmountText", notEnoughCoinsMenuAmountText)
        .Required("notEnoughCrystalMenuAmountText", notEnoughCrystalMenuAmountText)
        .Required("chestOptionImage", chestOptionImage);
    static constexpr std::array<std::string_view, kStoneOfLifeCount> kStones{
        "stoneOfLifeHealth", "stoneOfLifeJump", "stoneOfLifeBlink"};
    for (std::size_t i = 0; i < kStoneOfLifeCount; ++i) {
        const std::string name(kStones[i]);
        refs.Required(name + "Button", stoneOfLife[i].button)
            .Required(name + "BG", stoneOfLife[i].bg)
            .Required(name + "Image", stoneOfLife[i].image)
            .Required(name + "Status", stoneOfLife[i].status);
    }
    refs.Required("mainMenuHighScoreText", mainMenuHighScoreText)
        .Required("storyMenuBookCountText", storyMenuBookCountText)
        .Required("storyMenuSoundtrack", storyMenuSoundtrack)
        .Required("expBar", expBar)
        .Required("expBarBorder", expBarBorder)
        .Required("expBarBG", expBarBG)
        .Required("expBarFill", expBarFill)
        .Required("expBarSlider", expBarSlider)
        .Required("levelIndicatorText", levelIndicatorText)
        .Required("levelUpTokenAvailableIndicator", levelUpTokenAvailableIndicator)
        .Required("healthBar", healthBar)
        .Required("healthBarBorder", healthBarBorder)
        .Required("healthBarBG", healthBarBG)
        .Required("healthBarFill", healthBarFill)
        .Required("healthBarSlider", healthBarSlider)
        .Required("jumpBar", jumpBar)
        .Required("jumpBarSlider", jumpBarSlider)
        .Required("border", border)
        .Required("fill", fill)
        .Required("jumpOrb", jumpOrb)
        .Required("jumpOrbBlack", jumpOrbBlack)
        .Required("permenantSlot", permenantSlot)
        .Required("blinkBar", blinkBar)
        .Required("blinkBarSlider", blinkBarSlider)
        .Required("leftBlinkImage", leftBlinkImage)
        .Required("rightBlinkImage", rightBlinkImage)
        .Required("leftBlinkBlurImage", leftBlinkBlurImage)
        .Required("rightBlinkBlurImage", rightBlinkBlurImage)
        .Required("shieldOfDeflectionBadge", shieldOfDeflectionBadge)
        .Required("shieldOfDeflectionObject", shieldOfDeflectionObject)
        .Required("shieldOfDeflectionBar", shieldOfDeflectionBar)
        .Required("shieldOfDeflectionSlider", shieldOfDeflectionSlider)
        .Required("streakCountText", streakCountText)
        .Required("streakBarBG", streakBarBG)
        .Required("streakBarFill", streakBarFill)
        .Required("gainCoinText", gainCoinText)
        .Required("endGameMenuFloorText", endGameMenuFloorText)
        .Required("endGameMenuCoinText", endGameMenuCoinText)
        .Required("endGameMenuCrystalText", endGameMenuCrystalText)
        .Required("endGameMenuBookText", endGameMenuBookText)
        .Required("endGameMenuRunCodeText", endGameMenuRunCodeText)
        .Required("mainMenuRunCodeText", mainMenuRunCodeText)
        .Required("gameUIFloorText", gameUIFloorText)
        .Required("gameUICoinText", gameUICoinText)
        .Required("gameUICrystalText", gameUICrystalText)
        .Required("gameUIBookText", gameUIBookText)
        .Required("gameUIDepthText", gameUIDepthText)
        .Required("pauseMenuHealthText", pauseMenuHealthText)
        .Required("pauseMenuJumpText", pauseMenuJumpText)
        .Required("pauseMenuBlinkText", pauseMenuBlinkText)
        .Required("pauseMenuFloorText", pauseMenuFloorText)
        .Required("pauseMenuCoinText", pauseMenuCoinText)
        .Required("pauseMenuCrystalText", pauseMenuCrystalText)
        .Required("mainMenuEnergyText", mainMenuEnergyText)
        .Required("mainMenuCoinText", mainMenuCoinText)
        .Required("mainMenuCrystalText", mainMenuCrystalText);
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
        return;
    }
    // A phone call or a switch to another window must not cost the player the run.
    if (input.FocusLost() && InPlay()) {
        OpenPauseMenu();
        return;
    }
    if (input.KeyDown(Key::RightArrow) || input.KeyDown(Key::D)) RightJumpButtonDown();
    if (input.KeyDown(Key::LeftArrow) || input.KeyDown(Key::A)) LeftJumpButtonDown();
    if (input.KeyDown(Key::X)) RightBlinkButtonDown();
    if (input.KeyDown(Key::Z)) LeftBlinkButtonDown();
    if (input.KeyDown(Key::Escape)) OpenPauseMenu();
    if (input.KeyDown(Key::P)) {
        REQUIRE_REF(levelUpParticleGenerator);
        levelUpParticleGenerator->Explode();
    }
}

void UIManager::MoveButtonDown(bool directionRight, Move move) {
    if (menuOpen) return;
    REQUIRE_REF(playerControl);
    REQUIRE_REF(firstRunPrompts);
    firstRunPrompts->MoveMade();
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
    REQUIRE_REF(audioManager);
    REQUIRE_REF(audioManager->gamePlayMusic);
    audioManager->gamePlayMusic->Pause();
}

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

void UIManager::OpenNotEnoughtCrystalMenu(int price) {
    SetText(notEnoughCrystalMenuAmountText, engine::FormatNumber(price));
    OpenNotEnoughtCrystalMenu();
}

void UIManager::OpenStreakMenu() { Show(streakMenu, true); }
void UIManager::CloseStreakMenu() { Show(streakMenu, false); }
void UIManager::OpenLoadingScreen() { Show(loadingScreen, true); }
void UIManager::CloseLoadingScreen() { Show(loadingScreen, false); }

void UIManager::HideRunControls() {
    Show(gameButtons, false);
    Show(gameUI, false);
}

const std::array<UIManager::SubScreenRow, kSubScreenCount>& UIManager::SubScreens() {
    using U = UIManager;
    // By SubScreen. The not-enough menus leave menuOpen as it is: they open over the main menu
    // or the end-of-run menu, which have already set it.
    static const std::array<SubScreenRow, kSubScreenCount> rows{{
        {&U::achievementsMenu, true, nullptr, &U::AchievementsMenuOpenSteps, nullptr},
        {&U::leaderboard, true, nullptr, &U::LeaderboardOpenSteps, nullptr},
        {&U::settingsMenu, true, nullptr, nullptr, &U::SettingsMenuCloseSteps},
        {&U::characterMenu, true, nullptr, &U::CharacterMenuOpenSteps, &U::CharacterMenuCloseSteps},
        {&U::permenantUpgradesMenu, true, nullptr, &U::PermenantUpgradesMenuOpenSteps, nullptr},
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
    REQUIRE_REF(characterMenuLogic);
    characterMenuLogic->InitialUpdate();
    characterMenuLogic->LevelUpButtonCheck();
    characterMenuLogic->UpdateLevelRelateds();
}

// Looking at a locked character makes it the in-memory choice; leaving the menu, by the select
// or the close control, must not let the next run play it.
void UIManager::CharacterMenuCloseSteps() {
    REQUIRE_REF(characterMenuLogic);
    characterMenuLogic->ReturnToStoredChoice();
}

void UIManager::BadgesMenuOpenSteps() {
    REQUIRE_REF(badgesMenuLogic);
    badgesMenuLogic->BadgesMenuUpdate();
}

void UIManager::AchievementsMenuOpenSteps() {
    REQUIRE_REF(achievementsMenuLogic);
    achievementsMenuLogic->UpdateAchievementsMenu();
}

void UIManager::LeaderboardOpenSteps() {
    REQUIRE_REF(leaderboardLogic);
    leaderboardLogic->UpdateLeaderboard();
}

void UIManager::PermenantUpgradesMenuOpenSteps() {
    REQUIRE_REF(permenantUpgradesMenuLogic);
    permenantUpgradesMenuLogic->UpdatePermenantUpgradesMenu();
}

void UIManager::StoryMenuOpenSteps() {
    CurrencyTextsUpdate();
    REQUIRE_REF(storyMenuLogic);
    storyMenuLogic->UpdateStoryMenu();
    if (engine::AudioSource* music = MusicOf(firstMainMenu)) music->Stop();
    REQUIRE_REF(storyMenuSoundtrack);
    storyMenuSoundtrack->Play();
}

void UIManager::StoryMenuCloseSteps() {
    if (engine::AudioSource* music = MusicOf(firstMainMenu)) music->Play();
    REQUIRE_REF(storyMenuSoundtrack);
    storyMenuSoundtrack->Stop();
    REQUIRE_REF(saveManager);
    REQUIRE_REF(storyMenuLogic);
    GetScene().Store().SetInt(saveManager->activeFragmentNumber,
                              storyMenuLogic->activeFragmentNumber);
}

void UIManager::SettingsMenuCloseSteps() {
    REQUIRE_REF(saveManager);
    REQUIRE_REF(audioManager);
    GetScene().Store().SetInt(saveManager->musicVolume, audioManager->musicVolume);
    GetScene().Store().SetInt(saveManager->masterVolume, audioManager->masterVolume);
}

void UIManager::ShopMenuBeforeShow() {
    CloseNotEnoughtEnergyMenu();
    CloseNotEnoughtCoinsMenu();
    CloseNotEnoughtCrystalMenu();
}

// The shop's logic sits on its screen object, as the chest menu's does.
void UIManager::ShopMenuOpenSteps() {
    if (ShopMenu* shop = shopMenu ? shopMenu->Get<ShopMenu>() : nullptr) shop->OpenMenuSetup();
}

}  // namespace game

// The main menu's sub-screens: one table row each, the steps around showing and hiding them.
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/audio/audio_manager.h"
#include "game/badges/badges_menu.h"
#include "game/progression/achievements_menu.h"
#include "game/progression/character_menu.h"
#include "game/progression/permenant_upgrades_menu.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/shell/leaderboard.h"
#include "game/shell/ui_manager.h"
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
    CloseNotEnoughtCrystalMenu();
}

// The shop's logic sits on its screen object, as the chest menu's does.
void UIManager::ShopMenuOpenSteps() {
    if (ShopMenu* shop = shopMenu ? shopMenu->Get<ShopMenu>() : nullptr) shop->OpenMenuSetup();
}

}  // namespace game

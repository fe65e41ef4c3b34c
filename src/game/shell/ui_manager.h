#pragma once
// The screen manager: which screens are shown, the flag that freezes a run while a menu has the
// player's attention (`menuOpen`), the four move handlers and the keyboard. It is the game's
// Screens: the run, the enemies, the menus and the save manager ask it through that interface,
// and it hands the HUD's and the run's parts of a request to the HudView and the RunSession
// beside it.
//
// A screen switch is one row of a table (kScreenSwitches): for each of the eight switched
// screens, shown or hidden, and the new value of `menuOpen`. An operation applies its row and
// then does its extra steps. The main menu's sub-screens are rows of a second table (in
// ui_manager.cpp): the screen, the steps around showing it and the steps after hiding it.
#include <array>
#include <cstddef>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/ports/screens.h"

namespace engine {
class AudioSource;
class SceneObject;
class UIText;
}  // namespace engine

namespace game {

class AchievementsMenu;
class AudioManager;
class BadgesMenu;
class CharacterMenu;
class ChestMenu;
class CurrencyManager;
class FirstRunPrompts;
class HudView;
class Leaderboard;
class LevelUpParticleGenerator;
class PermenantUpgradesMenu;
class PlayerControl;
class PlayerStats;
class RunSession;
class SaveManager;
class StoryMenu;

// The switched screens, in the order of a switch row.
enum class SwitchedScreen : std::size_t {
    firstMainMenu,
    pauseMenu,
    endGameMenu,
    gameButtons,
    gameUI,
    chestMenu,
    merchantMenu,
    settingsMenu,
    Count,
};
inline constexpr std::size_t kSwitchedScreenCount = static_cast<std::size_t>(SwitchedScreen::Count);

struct ScreenSwitch {
    std::array<bool, kSwitchedScreenCount> shown;
    bool menuOpen;
};

enum class ScreenSwitchRow : std::size_t {
    OpenFirstMainMenu,
    OpenPauseMenu,
    ContinueButton,
    RestartButton,       // with enough energy
    RestartStoneOfLife,  // the three second-chance buttons
    OpenEndGameMenu,
    OpenChestMenu,
    OpenMerchantMenu,
    Count
};

// Rows by ScreenSwitchRow: firstMainMenu, pauseMenu, endGameMenu, gameButtons, gameUI, chestMenu,
// merchantMenu, settingsMenu; then menuOpen.
inline constexpr std::array<ScreenSwitch, static_cast<std::size_t>(ScreenSwitchRow::Count)>
    kScreenSwitches{{
        {{true, false, false, false, false, false, false, false}, true},  // OpenFirstMainMenu
        {{false, true, false, false, false, false, false, false}, true},  // OpenPauseMenu
        {{false, false, false, true, true, false, false, false}, false},  // ContinueButton
        {{false, false, false, true, true, false, false, false}, false},  // RestartButton
        {{false, false, false, true, true, false, false, false}, false},  // RestartStoneOfLife…
        {{false, false, true, false, false, false, false, false}, true},  // OpenEndGameMenu
        {{false, false, false, false, true, true, false, false}, true},   // OpenChestMenu
        {{false, false, false, false, true, false, true, false}, true},   // OpenMerchantMenu
    }};

// The main menu's sub-screens, in the order of their table.
enum class SubScreen : std::size_t {
    achievementsMenu,
    leaderboard,
    settingsMenu,
    characterMenu,
    permenantUpgradesMenu,
    badgesMenu,
    storyMenu,
    shopMenu,
    notEnoughEnergyMenu,
    notEnoughCrystalMenu,
    Count,
};
inline constexpr std::size_t kSubScreenCount = static_cast<std::size_t>(SubScreen::Count);

class UIManager : public engine::Component, public Screens {
public:
    // Component references.
    engine::Required<LevelUpParticleGenerator*> levelUpParticleGenerator{
        this, "levelUpParticleGenerator"};
    engine::Required<PlayerControl*> playerControl{this, "playerControl"};
    engine::Required<PlayerStats*> playerStats{this, "playerStats"};
    engine::Required<AudioManager*> audioManager{this, "audioManager"};
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};
    // The lessons of the first runs, told of every move.
    engine::Required<FirstRunPrompts*> firstRunPrompts{this, "firstRunPrompts"};
    engine::Required<HudView*> hud{this, "hud"};
    engine::Required<RunSession*> runSession{this, "runSession"};
    // The logic of the character, badges and story screens. It lives with the managers (the save
    // manager loads into it before any screen exists), not on the screen objects below.
    engine::Required<CharacterMenu*> characterMenuLogic{this, "characterMenuLogic"};
    engine::Required<BadgesMenu*> badgesMenuLogic{this, "badgesMenuLogic"};
    engine::Required<StoryMenu*> storyMenuLogic{this, "storyMenuLogic"};
    engine::Required<AchievementsMenu*> achievementsMenuLogic{this, "achievementsMenuLogic"};
    engine::Required<Leaderboard*> leaderboardLogic{this, "leaderboardLogic"};
    engine::Required<PermenantUpgradesMenu*> permenantUpgradesMenuLogic{
        this, "permenantUpgradesMenuLogic"};

    // Screen objects. The main menu carries the main-menu music as an audio source, the chest
    // menu its ChestMenuOptions and the merchant menu its Merchant.
    engine::Required<engine::SceneObject*> firstMainMenu{this, "firstMainMenu"};
    engine::Required<engine::SceneObject*> pauseMenu{this, "pauseMenu"};
    engine::Required<engine::SceneObject*> endGameMenu{this, "endGameMenu"};
    engine::Required<engine::SceneObject*> gameUI{this, "gameUI"};
    engine::Required<engine::SceneObject*> gameButtons{this, "gameButtons"};
    engine::Required<engine::SceneObject*> loadingScreen{this, "loadingScreen"};
    engine::Required<engine::SceneObject*> notEnoughEnergyMenu{this, "notEnoughEnergyMenu"};
    engine::Required<engine::SceneObject*> notEnoughCrystalMenu{this, "notEnoughCrystalMenu"};
    engine::Required<engine::SceneObject*> achievementsMenu{this, "achievementsMenu"};
    engine::Required<engine::SceneObject*> leaderboard{this, "leaderboard"};
    engine::Required<engine::SceneObject*> settingsMenu{this, "settingsMenu"};
    engine::Required<engine::SceneObject*> characterMenu{this, "characterMenu"};
    engine::Required<engine::SceneObject*> permenantUpgradesMenu{this, "permenantUpgradesMenu"};
    engine::Required<engine::SceneObject*> badgesMenu{this, "badgesMenu"};
    engine::Required<engine::SceneObject*> storyMenu{this, "storyMenu"};
    engine::Required<engine::SceneObject*> shopMenu{this, "shopMenu"};
    engine::Required<engine::SceneObject*> chestMenu{this, "chestMenu"};
    engine::Required<engine::SceneObject*> merchantMenu{this, "merchantMenu"};
    engine::Required<engine::SceneObject*> streakMenu{this, "streakMenu"};
    // The seven-reward panel inside the chest menu, shown by one chest in a few.
    engine::Required<ChestMenu*> secondChestPanel{this, "secondChestPanel"};

    // Amount texts of the not-enough menus.
    engine::Required<engine::UIText*> notEnoughEnergyMenuAmountText{
        this, "notEnoughEnergyMenuAmountText"};
    engine::Required<engine::UIText*> notEnoughCrystalMenuAmountText{
        this, "notEnoughCrystalMenuAmountText"};

    engine::Required<engine::AudioSource*> storyMenuSoundtrack{this, "storyMenuSoundtrack"};

    // The main menu with menuOpen set.
    void Start() override;
    // The keyboard, read only while no menu is open; a key counts in the frame it goes down.
    // A window that loses focus during play pauses the run.
    void FrameTick(float dt) override;
    // The run is in play: no menu, not loading, the hero alive.
    bool InPlay() const;
    bool TowerPaused(const engine::SceneObject* hero) const override;
    bool MainMenuShown() const override;

    // The four move controls: nothing while a menu is open, else the facing, then the move.
    void RightJumpButtonDown();
    void LeftJumpButtonDown();
    void RightBlinkButtonDown();
    void LeftBlinkButtonDown();

    // Screen switches.
    void OpenFirstMainMenu();
    // Only while the run is in play: no menu, not loading, the hero alive.
    void OpenPauseMenu();
    void ContinueButton() override;
    void OpenEndGameMenu() override;
    // The chest deals its choices as its menu opens.
    void OpenChestMenu() override;
    // The merchant draws its three prices as its menu opens.
    void OpenMerchantMenu() override;

    // Sub-screens of the main menu.
    void OpenSubScreen(SubScreen screen);
    void CloseSubScreen(SubScreen screen);
    void OpenAchievementsMenu() { OpenSubScreen(SubScreen::achievementsMenu); }
    void CloseAchievementsMenu() { CloseSubScreen(SubScreen::achievementsMenu); }
    void OpenLeaderboard() { OpenSubScreen(SubScreen::leaderboard); }
    void CloseLeaderboard() { CloseSubScreen(SubScreen::leaderboard); }
    void OpenSettingsMenu() { OpenSubScreen(SubScreen::settingsMenu); }
    void CloseSettingsMenu() { CloseSubScreen(SubScreen::settingsMenu); }
    void OpenCharacterMenu() { OpenSubScreen(SubScreen::characterMenu); }
    void CloseCharacterMenu() { CloseSubScreen(SubScreen::characterMenu); }
    void OpenPermenantUpgradesMenu() { OpenSubScreen(SubScreen::permenantUpgradesMenu); }
    void ClosePermenantUpgradesMenu() { CloseSubScreen(SubScreen::permenantUpgradesMenu); }
    void OpenBadgesMenu() { OpenSubScreen(SubScreen::badgesMenu); }
    void CloseBadgesMenu() { CloseSubScreen(SubScreen::badgesMenu); }
    void OpenStoryMenu() { OpenSubScreen(SubScreen::storyMenu); }
    void CloseStoryMenu() { CloseSubScreen(SubScreen::storyMenu); }
    void OpenShopMenu() { OpenSubScreen(SubScreen::shopMenu); }
    void CloseShopMenu() { CloseSubScreen(SubScreen::shopMenu); }
    void OpenNotEnoughtEnergyMenu() { OpenSubScreen(SubScreen::notEnoughEnergyMenu); }
    void CloseNotEnoughtEnergyMenu() { CloseSubScreen(SubScreen::notEnoughEnergyMenu); }
    void OpenNotEnoughtCrystalMenu() { OpenSubScreen(SubScreen::notEnoughCrystalMenu); }
    void CloseNotEnoughtCrystalMenu() { CloseSubScreen(SubScreen::notEnoughCrystalMenu); }
    // The not-enough menus with the price that was missed.
    void OpenNotEnoughtEnergyMenu(int price);
    void OpenNotEnoughtCrystalMenu(int price) override;

    // Overlays, without a currency refresh.
    void OpenStreakMenu() override;
    void CloseStreakMenu() override;
    void OpenLoadingScreen();
    void CloseLoadingScreen() override;

    // The run's side of the screen state, for the hero's components: only this manager writes
    // `menuOpen` and shows or hides screens; the others call these and read the flag.
    void FreezeRun() override { menuOpen = true; }
    void ResumeRun() override { menuOpen = false; }
    // The dying hero's run loses its HUD and move buttons before the end-of-run menu opens.
    void HideRunControls() override;
    void QuitButton();

    // The requests the HUD and the run session answer.
    void RestartButton() override;
    // After energy came in from the not-enough-energy menu itself (its daily free energy): the
    // menu goes once the energy pays for a run, since what it asked for is there.
    void EnergyGained() override;
    void CurrencyTextsUpdate() override;
    void UpdateGainCoinText(int coinAmount) override;
    void SetHighScore(int score) override;

    // Shows or hides the screens of a row and sets menuOpen as it says.
    void ApplyScreenSwitch(ScreenSwitchRow row);

    // One row of the sub-screen table: the screen, the steps before and after showing it, and
    // the steps after hiding it (null: none). Every close also refreshes the currency texts.
    using Step = void (UIManager::*)();
    struct SubScreenRow {
        engine::Required<engine::SceneObject*> UIManager::*screen;
        bool setsMenuOpen;
        Step beforeShow;
        Step afterShow;
        Step afterHide;
    };
    static const std::array<SubScreenRow, kSubScreenCount>& SubScreens();

private:
    using Move = void (PlayerControl::*)();
    void MoveButtonDown(bool directionRight, Move move);
    std::array<engine::SceneObject*, kSwitchedScreenCount> SwitchedScreens() const;

    // The extra steps of the sub-screen rows.
    void CharacterMenuOpenSteps();
    void CharacterMenuCloseSteps();
    void BadgesMenuOpenSteps();
    void StoryMenuOpenSteps();
    void AchievementsMenuOpenSteps();
    void LeaderboardOpenSteps();
    void PermenantUpgradesMenuOpenSteps();
    void StoryMenuCloseSteps();
    void SettingsMenuCloseSteps();
    void ShopMenuBeforeShow();
    void ShopMenuOpenSteps();
};

}  // namespace game

#pragma once
// The screen manager: which screens are shown, the flag that freezes a run while a menu has the
// player's attention (`menuOpen`), the run's life from the player's side (charging the energy,
// pause and continue, the end-of-run menu, banking, the second chances), the four move handlers
// and the keyboard, and the head-up display.
//
// A screen switch is one row of a table (kScreenSwitches): for each of the eight switched
// screens, shown or hidden, and the new value of `menuOpen`. An operation applies its row and
// then does its extra steps. The main menu's sub-screens are rows of a second table (in
// ui_manager.cpp): the screen, the steps around showing it and the steps after hiding it.
//
// The HUD holds no state: every physics tick recomputes the bars and texts from the run
// statistics (ui_manager_hud.cpp). The run's operations are in ui_manager_run.cpp.
#include <array>
#include <cstddef>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "game/ports/screens.h"

namespace engine {
class AudioSource;
class SceneObject;
class UIButton;
class UIImage;
class UISlider;
class UIText;
}  // namespace engine

namespace game {

class LevelUpParticleGenerator;
class PlayerControl;
class PlayerStats;
class CharacterStats;
class CharacterMenu;
class AdsManager;
class AudioManager;
class SaveManager;
class CurrencyManager;
class BadgesMenu;
class StoryMenu;
class AchievementsMenu;
class Leaderboard;
class PermenantUpgradesMenu;
class Badge;
class ShieldOfDeflectionObject;
class ChestMenu;
class RunRecorder;
class FirstRunPrompts;
class RunRecords;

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
    notEnoughCoinsMenu,
    notEnoughCrystalMenu,
    Count,
};
inline constexpr std::size_t kSubScreenCount = static_cast<std::size_t>(SubScreen::Count);

// The three stones of life, in the order Health, Jump, Blink.
enum class StoneOfLife : std::size_t { Health, Jump, Blink, Count };
inline constexpr std::size_t kStoneOfLifeCount = static_cast<std::size_t>(StoneOfLife::Count);

// The background of a second-chance button whose stone is available; an unavailable one is
// black, background and icon.
inline constexpr std::array<engine::Color, kStoneOfLifeCount> kStoneOfLifeColors{{
    {0.8f, 0.15f, 0.11f, 1.0f},   // Health
    {0.48f, 0.91f, 0.03f, 1.0f},  // Jump
    {0.0f, 0.68f, 1.0f, 1.0f},    // Blink
}};

// One second-chance button of the end-of-run menu: stoneOfLifeHealthButton, stoneOfLifeHealthBG,
// stoneOfLifeHealthImage, and the same for Jump and Blink; the status says why a black one
// cannot be taken.
struct StoneOfLifeWidgets {
    engine::UIButton* button = nullptr;
    engine::UIImage* bg = nullptr;
    engine::UIImage* image = nullptr;
    engine::UIText* status = nullptr;
};

inline constexpr int kJumpSlotCount = 10;
// The run's top bar holds four readouts side by side: each shows an amount in four characters.
inline constexpr std::size_t kHudAmountWidth = 4;
inline constexpr int kRunEnergyCost = 5;
inline constexpr float kExpBarWidth = 305.0f;
inline constexpr float kBarBorderExtra = 4.5f;  // a bar's border is this much wider
inline constexpr float kHealthBarUIScaler = 10.0f;
inline constexpr float kStreakBarFullWidth = 129.0f;

class UIManager : public engine::Component, public Screens {
public:
    static constexpr float kDelayedRestartSeconds = 0.1f;
    static constexpr float kDelayedTestSeconds = 0.2f;
    static constexpr float kTestHealth = 100000.0f;
    static constexpr int kChestCoinReward = 10;
    static constexpr int kMerchantHealth = 3;

    // Component references.
    LevelUpParticleGenerator* levelUpParticleGenerator = nullptr;
    PlayerControl* playerControl = nullptr;
    PlayerStats* playerStats = nullptr;
    CharacterStats* characterStats = nullptr;
    AdsManager* adsManager = nullptr;
    AudioManager* audioManager = nullptr;
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    RunRecorder* runRecorder = nullptr;
    // The lessons of the first runs, told of every move; the records of the end-of-run menu.
    FirstRunPrompts* firstRunPrompts = nullptr;
    RunRecords* runRecords = nullptr;
    // The logic of the character, badges and story screens. It lives with the managers (the save
    // manager loads into it before any screen exists), not on the screen objects below.
    CharacterMenu* characterMenuLogic = nullptr;
    BadgesMenu* badgesMenuLogic = nullptr;
    StoryMenu* storyMenuLogic = nullptr;
    AchievementsMenu* achievementsMenuLogic = nullptr;
    Leaderboard* leaderboardLogic = nullptr;
    PermenantUpgradesMenu* permenantUpgradesMenuLogic = nullptr;

    // Screen objects. The main menu carries the main-menu music as an audio source, the chest
    // menu its ChestMenuOptions and the merchant menu its Merchant.
    engine::SceneObject* firstMainMenu = nullptr;
    engine::SceneObject* pauseMenu = nullptr;
    engine::SceneObject* endGameMenu = nullptr;
    engine::SceneObject* gameUI = nullptr;
    engine::SceneObject* gameButtons = nullptr;
    engine::SceneObject* loadingScreen = nullptr;
    engine::SceneObject* notEnoughEnergyMenu = nullptr;
    engine::SceneObject* notEnoughCoinsMenu = nullptr;
    engine::SceneObject* notEnoughCrystalMenu = nullptr;
    engine::SceneObject* achievementsMenu = nullptr;
    engine::SceneObject* leaderboard = nullptr;
    engine::SceneObject* settingsMenu = nullptr;
    engine::SceneObject* characterMenu = nullptr;
    engine::SceneObject* permenantUpgradesMenu = nullptr;
    engine::SceneObject* badgesMenu = nullptr;
    engine::SceneObject* storyMenu = nullptr;
    engine::SceneObject* shopMenu = nullptr;
    engine::SceneObject* chestMenu = nullptr;
    engine::SceneObject* merchantMenu = nullptr;
    engine::SceneObject* streakMenu = nullptr;
    // The seven-reward panel inside the chest menu, shown by one chest in a few.
    ChestMenu* secondChestPanel = nullptr;

    // Amount texts of the not-enough menus.
    engine::UIText* notEnoughEnergyMenuAmountText = nullptr;
    engine::UIText* notEnoughCoinsMenuAmountText = nullptr;
    engine::UIText* notEnoughCrystalMenuAmountText = nullptr;

    // The nine chest-option pictures by choice, then kind − 1: chestOption1FlameDiamondImage,
    // chestOption1GreenDiamondImage, chestOption1SilverCoinImage, then choices 2 and 3.
    std::array<std::array<engine::SceneObject*, 3>, 3> chestOptionImage{};

    // The second chances: widgets and used flags by StoneOfLife (stoneOfLifeHealthUsed,
    // stoneOfLifeJumpUsed, stoneOfLifeBlinkUsed). A flag lives from one run start to the next.
    std::array<StoneOfLifeWidgets, kStoneOfLifeCount> stoneOfLife{};
    std::array<bool, kStoneOfLifeCount> stoneOfLifeUsed{};
    bool& stoneOfLifeHealthUsed() { return stoneOfLifeUsed[0]; }
    bool& stoneOfLifeJumpUsed() { return stoneOfLifeUsed[1]; }
    bool& stoneOfLifeBlinkUsed() { return stoneOfLifeUsed[2]; }

    // The run's coins, crystal, books and score have gone into the balances. Set by the first
    // banking of a run and cleared by the next run start, so that a run is banked exactly once:
    // a restart refused for lack of energy leaves the end-of-run menu open over a banked run,
    // and pressing home or restart again must not add the run's counts a second time.
    bool runBanked = false;

    engine::UIText* mainMenuHighScoreText = nullptr;
    engine::UIText* storyMenuBookCountText = nullptr;
    engine::AudioSource* storyMenuSoundtrack = nullptr;

    // Experience bar of the selected character (main menu).
    engine::SceneObject* expBar = nullptr;
    engine::SceneObject* expBarBorder = nullptr;
    engine::SceneObject* expBarBG = nullptr;
    engine::SceneObject* expBarFill = nullptr;
    engine::UISlider* expBarSlider = nullptr;
    float expBarWidth = 0.0f;
    engine::UIText* levelIndicatorText = nullptr;
    engine::SceneObject* levelUpTokenAvailableIndicator = nullptr;

    // Health bar.
    engine::SceneObject* healthBar = nullptr;
    engine::SceneObject* healthBarBorder = nullptr;
    engine::SceneObject* healthBarBG = nullptr;
    engine::SceneObject* healthBarFill = nullptr;
    engine::UISlider* healthBarSlider = nullptr;
    float healthBarUIScaler = 0.0f;
    float healthBarWidth = 0.0f;

    // Jump bar: the decay slider and five rows of ten slot images, slot i at index i − 1
    // (border1 … border10, fill1 … fill10, and so on).
    engine::SceneObject* jumpBar = nullptr;
    engine::UISlider* jumpBarSlider = nullptr;
    std::array<engine::UIImage*, kJumpSlotCount> border{};
    std::array<engine::UIImage*, kJumpSlotCount> fill{};
    std::array<engine::UIImage*, kJumpSlotCount> jumpOrb{};
    std::array<engine::UIImage*, kJumpSlotCount> jumpOrbBlack{};
    std::array<engine::UIImage*, kJumpSlotCount> permenantSlot{};

    // Blink bar and the blink buttons' images and glows.
    engine::SceneObject* blinkBar = nullptr;
    engine::UISlider* blinkBarSlider = nullptr;
    engine::UIImage* leftBlinkImage = nullptr;
    engine::UIImage* rightBlinkImage = nullptr;
    engine::UIImage* leftBlinkBlurImage = nullptr;
    engine::UIImage* rightBlinkBlurImage = nullptr;

    // Shield of Deflection bar.
    Badge* shieldOfDeflectionBadge = nullptr;
    ShieldOfDeflectionObject* shieldOfDeflectionObject = nullptr;
    engine::SceneObject* shieldOfDeflectionBar = nullptr;
    engine::UISlider* shieldOfDeflectionSlider = nullptr;

    // Streak panel.
    engine::UIText* streakCountText = nullptr;
    engine::SceneObject* streakBarBG = nullptr;
    engine::SceneObject* streakBarFill = nullptr;
    float streakBarFillWidth = 0.0f;

    // Carries an animation player with the state "Gain Coin".
    engine::UIText* gainCoinText = nullptr;

    // The texts.
    engine::UIText* endGameMenuFloorText = nullptr;
    engine::UIText* endGameMenuCoinText = nullptr;
    engine::UIText* endGameMenuCrystalText = nullptr;
    engine::UIText* endGameMenuBookText = nullptr;
    engine::UIText* endGameMenuRunCodeText = nullptr;
    engine::UIText* mainMenuRunCodeText = nullptr;  // what became of the last CODE press
    engine::UIText* gameUIFloorText = nullptr;
    engine::UIText* gameUICoinText = nullptr;
    engine::UIText* gameUICrystalText = nullptr;
    engine::UIText* gameUIBookText = nullptr;
    // The floor the hero is in, "FLOOR 12": the game's own, since the spec's "floor" texts all
    // show the score.
    engine::UIText* gameUIDepthText = nullptr;
    engine::UIText* pauseMenuHealthText = nullptr;
    engine::UIText* pauseMenuJumpText = nullptr;
    engine::UIText* pauseMenuBlinkText = nullptr;
    engine::UIText* pauseMenuFloorText = nullptr;
    engine::UIText* pauseMenuCoinText = nullptr;
    // Shows the run's crystal beside the coins.
    engine::UIText* pauseMenuCrystalText = nullptr;
    engine::UIText* mainMenuEnergyText = nullptr;
    engine::UIText* mainMenuCoinText = nullptr;
    engine::UIText* mainMenuCrystalText = nullptr;

    void VisitReferences(engine::References& refs) override;
    // The health-bar scale, then the main menu with menuOpen set.
    void Start() override;
    // The keyboard, read only while no menu is open; a key counts in the frame it goes down.
    // A window that loses focus during play pauses the run.
    void FrameTick(float dt) override;
    // The run is in play: no menu, not loading, the hero alive.
    bool InPlay() const;
    bool TowerPaused(const engine::SceneObject* hero) const override;
    bool MainMenuShown() const override;
    // The HUD refresh.
    void PhysicsTick(float dt) override;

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
    void RestartButton() override;
    void RestartStoneOfLifeHealth() { RestartStoneOfLife(StoneOfLife::Health); }
    void RestartStoneOfLifeJump() { RestartStoneOfLife(StoneOfLife::Jump); }
    void RestartStoneOfLifeBlink() { RestartStoneOfLife(StoneOfLife::Blink); }
    void OpenEndGameMenu() override;
    void WatchLastSecondsButton();
    // The end-of-run menu's run code, copied to the clipboard by a tap on it.
    void CopyRunCodeButton();
    // The main menu's CODE button: a run on the tower of the run code on the clipboard.
    void RunCodeButton();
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
    // After energy came in from the not-enough-energy menu itself (its daily free energy): the
    // menu goes once the energy pays for a run, since what it asked for is there.
    void EnergyGained() override;
    void OpenNotEnoughtCoinsMenu() { OpenSubScreen(SubScreen::notEnoughCoinsMenu); }
    void CloseNotEnoughtCoinsMenu() { CloseSubScreen(SubScreen::notEnoughCoinsMenu); }
    void OpenNotEnoughtCrystalMenu() { OpenSubScreen(SubScreen::notEnoughCrystalMenu); }
    void OpenNotEnoughtCrystalMenu(int price) override;
    void CloseNotEnoughtCrystalMenu() { CloseSubScreen(SubScreen::notEnoughCrystalMenu); }

    // Overlays, without a currency refresh.
    void OpenStreakMenu() override;
    void CloseStreakMenu() override;
    void OpenLoadingScreen();
    void CloseLoadingScreen() override;

    // The run's side of the screen state, for the hero's components: only this manager writes
    // `menuOpen` and shows or hides screens; the others call these and read the flag.
    // A chest freezes the run at once; its menu opens half a second later.
    void FreezeRun() override { menuOpen = true; }
    // A run (re)start lets play go on.
    void ResumeRun() override { menuOpen = false; }
    // The dying hero's run loses its HUD and move buttons before the end-of-run menu opens.
    void HideRunControls() override;

    // The run.
    void DelayedRestart();
    void DelayedRestartStoneOfLifeHealth();
    void DelayedRestartStoneOfLifeJump();
    void DelayedRestartStoneOfLifeBlink();
    void EndGameButton();
    void EndGameMenuHomeButton();
    void EndGameMenuRestartButton();
    // The game is closing: a run that is over and waits at the end-of-run menu (or is being
    // watched from it) is banked, as HOME would; a closed game cannot bank it later.
    void BankEndedRunOnClose();
    void ChestOption1Button() { ChestOptionButton(1); }
    void ChestOption2Button() { ChestOptionButton(2); }
    void ChestOption3Button() { ChestOptionButton(3); }
    void IncreaseMaxHealthButton();
    void IncreaseMaxJumpCountButton();
    void GainCoinButton(int amount);
    void CreateChestMenuOptions2();
    void IncreaseHealthButton();
    void IncreaseJumpCountMoreButton();
    void DecreaseBlinkCooldownButton();
    void WatchAdButton();
    void TestButton();
    void DelayedTest();
    void QuitButton();

    // The HUD.
    void UpdateExpBar();
    void UpdateHealthBar();
    void UpdateJumpBar();
    void UpdateBlinkBar();
    void UpdateShieldOfDeflectionBar();
    void UpdateStreakBar();
    void UpdateBlinkButtons();
    void UpdateTexts();
    void UpdateDepthText();
    // Every text that shows a balance: the main menu's energy, coins and crystal and the story
    // screen's book count. Run whenever the main menu opens (the game's start among them), at
    // every sub-screen close, after every debug-panel command, when the story screen opens and
    // when a run is banked.
    void CurrencyTextsUpdate() override;
    void UpdateGainCoinText(int coinAmount) override;
    void SetHighScore(int score) override;

    // Shows or hides the screens of a row and sets menuOpen as it says.
    void ApplyScreenSwitch(ScreenSwitchRow row);
    // The look and interactable flag of the three second-chance buttons: available while the
    // stone is carried, unused in this run and the run is not banked yet.
    void UpdateStoneOfLifeButtons();

    // One row of the sub-screen table: the screen, the steps before and after showing it, and
    // the steps after hiding it (null: none). Every close also refreshes the currency texts.
    using Step = void (UIManager::*)();
    struct SubScreenRow {
        engine::SceneObject* UIManager::*screen;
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

    void RestartStoneOfLife(StoneOfLife stone);
    void ChestOptionButton(int choice);
    // The merchant's price of offer 1..3; −1 when there is no merchant or offer.
    int MerchantCost(int offer) const;
    // The coins cover offer 1..3: pays for it and returns true.
    bool PayMerchant(int offer);
    void BankRun();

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

#pragma once
// The run's life from the player's side: the start for five energy, the three second chances,
// giving up, banking the run, the run codes, and paying for the chest's and the merchant's
// offers. The screens it shows go through the UI manager; the texts it changes through the HUD.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/references.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class BadgesMenu;
class CurrencyManager;
class DailyTower;
class HudView;
class PlayerControl;
class PlayerStats;
class RunRecorder;
class RunRecords;
class SaveManager;
class StoryMenu;
class UIManager;
struct RunEarnings;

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
struct StoneOfLifeWidgets : engine::ReferenceGroup {
    using ReferenceGroup::ReferenceGroup;
    engine::Required<engine::UIButton*> button{this, "Button"};
    engine::Required<engine::UIImage*> bg{this, "BG"};
    engine::Required<engine::UIImage*> image{this, "Image"};
    engine::Required<engine::UIText*> status{this, "Status"};
};
inline constexpr std::array<std::string_view, kStoneOfLifeCount> kStoneOfLifeNames{
    "stoneOfLifeHealth", "stoneOfLifeJump", "stoneOfLifeBlink"};

class RunSession : public engine::Component {
public:
    static constexpr float kDelayedRestartSeconds = 0.1f;
    static constexpr int kChestCoinReward = 10;
    static constexpr int kMerchantHealth = 3;

    // Component references.
    engine::Required<UIManager*> uiManager{this, "uiManager"};
    engine::Required<HudView*> hud{this, "hud"};
    engine::Required<PlayerControl*> playerControl{this, "playerControl"};
    engine::Required<PlayerStats*> playerStats{this, "playerStats"};
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    engine::Required<RunRecorder*> runRecorder{this, "runRecorder"};
    engine::Required<RunRecords*> runRecords{this, "runRecords"};
    engine::Required<BadgesMenu*> badgesMenuLogic{this, "badgesMenuLogic"};
    engine::Required<DailyTower*> dailyTower{this, "dailyTower"};
    // The number of fragments, for the story's feat.
    engine::Required<StoryMenu*> storyMenu{this, "storyMenu"};

    // The second chances: widgets and used flags by StoneOfLife (stoneOfLifeHealthUsed,
    // stoneOfLifeJumpUsed, stoneOfLifeBlinkUsed). A flag lives from one run start to the next.
    std::array<StoneOfLifeWidgets, kStoneOfLifeCount> stoneOfLife =
        engine::Groups<StoneOfLifeWidgets, kStoneOfLifeCount>(
            this, [](std::size_t i) { return std::string(kStoneOfLifeNames[i]); });
    std::array<bool, kStoneOfLifeCount> stoneOfLifeUsed{};
    bool& stoneOfLifeHealthUsed() { return stoneOfLifeUsed[0]; }
    bool& stoneOfLifeJumpUsed() { return stoneOfLifeUsed[1]; }
    bool& stoneOfLifeBlinkUsed() { return stoneOfLifeUsed[2]; }

    // The run's coins, crystal, books and score have gone into the balances. Set by the first
    // banking of a run and cleared by the next run start, so that a run is banked exactly once:
    // a restart refused for lack of energy leaves the end-of-run menu open over a banked run,
    // and pressing home or restart again must not add the run's counts a second time.
    bool runBanked = false;

    engine::Required<engine::UIText*> endGameMenuRunCodeText{this, "endGameMenuRunCodeText"};
    // What became of the last CODE press
    engine::Required<engine::UIText*> mainMenuRunCodeText{this, "mainMenuRunCodeText"};
    // The end-of-run menu's list of what the banking pays beyond the run's takings: feats met,
    // the day's first run, regions reached (run_earnings.h).
    engine::Required<engine::UIText*> endGameMenuEarnedText{this, "endGameMenuEarnedText"};

    void RestartButton();
    void DelayedRestart();
    void RestartStoneOfLifeHealth() { RestartStoneOfLife(StoneOfLife::Health); }
    void RestartStoneOfLifeJump() { RestartStoneOfLife(StoneOfLife::Jump); }
    void RestartStoneOfLifeBlink() { RestartStoneOfLife(StoneOfLife::Blink); }
    void DelayedRestartStoneOfLifeHealth();
    void DelayedRestartStoneOfLifeJump();
    void DelayedRestartStoneOfLifeBlink();

    // The end-of-run menu has opened: its second chances, records and run code.
    void ShowEndOfRun();
    void WatchLastSecondsButton();
    // The end-of-run menu's run code, copied to the clipboard by a tap on it.
    void CopyRunCodeButton();
    // The main menu's CODE button: a run on the tower of the run code on the clipboard.
    void RunCodeButton();
    // A run on the tower of `seed` (a run code's, the day's), for five energy as PLAY; false
    // when none began (too little energy), and then the seed waits for no later PLAY.
    bool StartRunOnSeed(uint32_t seed);
    void EndGameButton();
    void EndGameMenuHomeButton();
    void EndGameMenuRestartButton();
    // The game is closing: a run that is over and waits at the end-of-run menu (or is being
    // watched from it) is banked, as HOME would; a closed game cannot bank it later.
    void BankEndedRunOnClose();
    // The best score, as loaded and as raised by banking.
    void SetHighScore(int score);

    void ChestOption1Button() { ChestOptionButton(1); }
    void ChestOption2Button() { ChestOptionButton(2); }
    void ChestOption3Button() { ChestOptionButton(3); }
    void IncreaseHealthButton();
    void IncreaseJumpCountMoreButton();
    void DecreaseBlinkCooldownButton();

    // The look and interactable flag of the three second-chance buttons: available while the
    // stone is carried, unused in this run and the run is not banked yet.
    void UpdateStoneOfLifeButtons();

private:
    void RestartStoneOfLife(StoneOfLife stone);
    void ChestOptionButton(int choice);
    // The merchant's price of offer 1..3; −1 when there is no merchant or offer.
    int MerchantCost(int offer) const;
    // The coins cover offer 1..3: pays for it and returns true.
    bool PayMerchant(int offer);
    void BankRun();
    // What banking the run now pays (run_earnings.h).
    RunEarnings Earnings() const;
};

}  // namespace game

#include "game/shell/run_session.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/clipboard.h"
#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/chest/chest_menu_options.h"
#include "game/progression/run_earnings.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/replay/run_code.h"
#include "game/replay/run_recorder.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/daily_tower.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_records.h"
#include "game/shell/ui_manager.h"
#include "game/shop/merchant.h"
#include "game/widgets.h"

namespace game {

namespace {

constexpr std::array<int, kStoneOfLifeCount> kStoneBadge{
    badge_number::stoneOfLife1, badge_number::stoneOfLife2, badge_number::stoneOfLife3};

}  // namespace

void RunSession::RestartButton() {
    REQUIRE_REF(currencyManager);
    REQUIRE_REF(uiManager);
    if (currencyManager->energy < kRunEnergyCost) {
        uiManager->OpenNotEnoughtEnergyMenu(kRunEnergyCost);
        return;
    }
    // Before the energy is paid: the run's replay starts from the store as it was.
    REQUIRE_REF(runRecorder);
    runRecorder->BeginRun();
    currencyManager->Change(Currency::energy, -kRunEnergyCost);
    uiManager->OpenLoadingScreen();
    uiManager->ApplyScreenSwitch(ScreenSwitchRow::RestartButton);
    stoneOfLifeUsed.fill(false);
    runBanked = false;
    CallLater(kDelayedRestartSeconds, [this] { DelayedRestart(); });
}

void RunSession::DelayedRestart() {
    REQUIRE_REF(playerControl);
    playerControl->Restart();
}

void RunSession::RestartStoneOfLife(StoneOfLife stone) {
    const auto index = static_cast<std::size_t>(stone);
    if (index >= kStoneOfLifeCount) return;
    REQUIRE_REF(uiManager);
    uiManager->ApplyScreenSwitch(ScreenSwitchRow::RestartStoneOfLife);
    stoneOfLifeUsed[index] = true;
    switch (stone) {
        case StoneOfLife::Health:
            CallLater(kDelayedRestartSeconds, [this] { DelayedRestartStoneOfLifeHealth(); });
            break;
        case StoneOfLife::Jump:
            CallLater(kDelayedRestartSeconds, [this] { DelayedRestartStoneOfLifeJump(); });
            break;
        case StoneOfLife::Blink:
            CallLater(kDelayedRestartSeconds, [this] { DelayedRestartStoneOfLifeBlink(); });
            break;
        case StoneOfLife::Count:
            break;
    }
}

void RunSession::DelayedRestartStoneOfLifeHealth() {
    REQUIRE_REF(playerControl);
    playerControl->RestartStoneOfLifeHealth();
}
void RunSession::DelayedRestartStoneOfLifeJump() {
    REQUIRE_REF(playerControl);
    playerControl->RestartStoneOfLifeJump();
}
void RunSession::DelayedRestartStoneOfLifeBlink() {
    REQUIRE_REF(playerControl);
    playerControl->RestartStoneOfLifeBlink();
}

void RunSession::ShowEndOfRun() {
    UpdateStoneOfLifeButtons();
    REQUIRE_REF(runRecords);
    runRecords->ShowEndOfRun();
    REQUIRE_REF(runRecorder);
    SetText(endGameMenuRunCodeText, "RUN CODE  " + runRecorder->RunCodeText());
    // A banked run (back from the last ten seconds) has been paid: nothing more to list.
    SetText(endGameMenuEarnedText, runBanked ? "" : EarningsText(Earnings()));
}

RunEarnings RunSession::Earnings() const {
    REQUIRE_REF_OR(playerStats, RunEarnings{});
    REQUIRE_REF_OR(runRecords, RunEarnings{});
    REQUIRE_REF_OR(storyMenu, RunEarnings{});
    REQUIRE_REF_OR(runRecorder, RunEarnings{});
    // The day the run began, not the day it is banked: a replay of the run, re-simulated on the
    // clock its file gives, must pay the same.
    return EarningsOfRun(GetScene().Store(), runRecords->FloorReached(), playerStats->score,
                         playerStats->tally, runRecorder->RunClock(),
                         storyMenu->lastFragmentNumber);
}

void RunSession::WatchLastSecondsButton() {
    REQUIRE_REF(runRecorder);
    runRecorder->WatchLastSecondsButton();
}

void RunSession::CopyRunCodeButton() {
    REQUIRE_REF(runRecorder);
    engine::Clipboard* clipboard = GetScene().GetClipboard();
    if (!clipboard) return;
    clipboard->SetText(runRecorder->RunCodeText());
    SetText(endGameMenuRunCodeText, "COPIED  " + runRecorder->RunCodeText());
}

void RunSession::RunCodeButton() {
    REQUIRE_REF(runRecorder);
    const engine::Clipboard* clipboard = GetScene().GetClipboard();
    const RunCodeReadResult read =
        DecodeRunCode(clipboard ? clipboard->Text() : std::string(), runRecorder->gameVersion);
    if (!read.code) {
        SetText(mainMenuRunCodeText, read.otherVersion ? "THAT RUN CODE IS FROM ANOTHER VERSION"
                                                       : "COPY A RUN CODE, THEN TAP CODE");
        return;
    }
    SetText(mainMenuRunCodeText, "");
    StartRunOnSeed(read.code->seed);
}

bool RunSession::StartRunOnSeed(uint32_t seed) {
    REQUIRE_REF_OR(runRecorder, false);
    runRecorder->nextRunSeed = seed;
    const uint32_t runs = runRecorder->RunsBegun();
    RestartButton();
    if (runRecorder->RunsBegun() != runs) return true;
    runRecorder->nextRunSeed.reset();
    return false;
}

void RunSession::UpdateStoneOfLifeButtons() {
    REQUIRE_REF(badgesMenuLogic);
    for (std::size_t i = 0; i < kStoneOfLifeCount; ++i) {
        const Badge* badge = badgesMenuLogic->BadgeOfNumber(kStoneBadge[i]);
        // A banked run has been cashed in: it can no longer be revived.
        const bool carried = badge && badge->equipped;
        const bool available = carried && !stoneOfLifeUsed[i] && !runBanked;
        const engine::Color black = engine::Color::Black();
        StoneOfLifeWidgets& widgets = stoneOfLife[i];
        REQUIRE_REF(widgets.button);
        REQUIRE_REF(widgets.bg);
        REQUIRE_REF(widgets.image);
        widgets.button->interactable = available;
        widgets.bg->color = available ? kStoneOfLifeColors[i] : black;
        widgets.image->color = available ? engine::Color::White() : black;
        SetText(widgets.status, available ? "" : carried ? "USED" : "NO\nSTONE");
    }
}

void RunSession::EndGameButton() {
    REQUIRE_REF(playerStats);
    playerStats->health = -1.0f;
    REQUIRE_REF(uiManager);
    uiManager->ContinueButton();
}

void RunSession::BankRun() {
    if (runBanked) return;
    REQUIRE_REF(playerStats);
    REQUIRE_REF(saveManager);
    REQUIRE_REF(currencyManager);
    REQUIRE_REF(hud);
    runBanked = true;
    // A banked run lands whole: the score with every balance it raised.
    const engine::PreferenceStore::Batch batch(GetScene().Store());
    // Worked out before the records below move: the feats compare the run with the store.
    const RunEarnings earnings = Earnings();
    StoreEarnings(GetScene().Store(), earnings);
    PlayerStats& stats = *playerStats;
    if (stats.highScore < stats.score) {
        stats.highScore = stats.score;
        GetScene().Store().SetInt(saveManager->highScore, stats.highScore);
    }
    REQUIRE_REF(runRecords);
    runRecords->BankBestFloor();
    CurrencyManager& c = *currencyManager;
    c.Change(Currency::coins, stats.coin);
    c.Change(Currency::crystal, stats.crystal + earnings.crystal);
    c.Change(Currency::book, stats.book + earnings.book);
    hud->CurrencyTextsUpdate();
    SetHighScore(stats.highScore);
    UpdateStoneOfLifeButtons();
    REQUIRE_REF(dailyTower);
    REQUIRE_REF(runRecorder);
    dailyTower->RunBanked(runRecorder->RunSeed(), stats.score);
    runRecorder->EndRun();
}

void RunSession::EndGameMenuHomeButton() {
    BankRun();
    REQUIRE_REF(uiManager);
    uiManager->OpenFirstMainMenu();
}

void RunSession::EndGameMenuRestartButton() {
    BankRun();
    RestartButton();
}

void RunSession::BankEndedRunOnClose() {
    REQUIRE_REF(uiManager);
    if (uiManager->endGameMenu && uiManager->endGameMenu->ActiveInHierarchy()) BankRun();
}

void RunSession::ChestOptionButton(int choice) {
    REQUIRE_REF(playerStats);
    REQUIRE_REF(uiManager);
    REQUIRE_REF(uiManager->chestMenu);
    const ChestMenuOptions* options = uiManager->chestMenu->Get<ChestMenuOptions>();
    REQUIRE_REF(options);
    const int kind = options->Option(choice);
    if (kind == chest_kind::gainSilverCoin) {
        playerStats->GainCoin(kChestCoinReward);
    } else if (kind == chest_kind::increaseJumpCount) {
        playerStats->IncreaseMaxJumpCount();
    } else {
        playerStats->IncreaseMaxHealth();
    }
    uiManager->ContinueButton();
}

int RunSession::MerchantCost(int offer) const {
    REQUIRE_REF_OR(uiManager, -1);
    REQUIRE_REF_OR(uiManager->merchantMenu, -1);
    const Merchant* merchant = uiManager->merchantMenu->Get<Merchant>();
    REQUIRE_REF_OR(merchant, -1);
    if (offer < 1 || offer > Merchant::kOffers) return -1;
    return merchant->cost[static_cast<std::size_t>(offer - 1)];
}

bool RunSession::PayMerchant(int offer) {
    const int price = MerchantCost(offer);
    REQUIRE_REF_OR(playerStats, false);
    if (price < 0 || playerStats->coin < price) return false;
    playerStats->LoseSilverCoin(price);
    return true;
}

void RunSession::IncreaseHealthButton() {
    if (!PayMerchant(1)) return;
    playerStats->IncreaseHealth(kMerchantHealth);
    uiManager->ContinueButton();
}

void RunSession::IncreaseJumpCountMoreButton() {
    if (!PayMerchant(2)) return;
    playerStats->IncreaseMaxJumpCount();
    playerStats->IncreaseMaxJumpCount();
    uiManager->ContinueButton();
}

void RunSession::DecreaseBlinkCooldownButton() {
    if (!PayMerchant(3)) return;
    playerStats->DecreaseBlinkCooldown();
    uiManager->ContinueButton();
}

void RunSession::SetHighScore(int score) {
    REQUIRE_REF(playerStats);
    REQUIRE_REF(hud);
    playerStats->highScore = score;
    hud->ShowHighScore(score);
}

}  // namespace game

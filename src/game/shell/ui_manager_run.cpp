// The run's life from the player's side: the run start for five energy, the second chances,
// giving up, banking the run, and the chest and merchant choices.
#include <array>
#include <string>

#include "engine/core/clipboard.h"
#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/ads/ads_manager.h"
#include "game/badges/badge.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/chest/chest_menu.h"
#include "game/chest/chest_menu_options.h"
#include "game/progression/save_manager.h"
#include "game/replay/run_code.h"
#include "game/replay/run_recorder.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/run_records.h"
#include "game/shell/ui_manager.h"
#include "game/shop/merchant.h"
#include "game/widgets.h"

namespace game {

namespace {

// The order must match StoneOfLife, because one index picks the badge, the used flag, the widgets
// and the colour of a stone.
constexpr std::array<int, kStoneOfLifeCount> kStoneBadge{
    badge_number::stoneOfLife1, badge_number::stoneOfLife2, badge_number::stoneOfLife3};

}  // namespace

void UIManager::EnergyGained() {
    REQUIRE_REF(currencyManager);
    if (currencyManager->energy >= kRunEnergyCost) CloseNotEnoughtEnergyMenu();
}

// The energy test comes before any change, so a refused start leaves the screens, the used stones
// and the banked flag untouched. Past it, the run is recorded, paid for and shown, and the hero
// restarts after a short delay.
void UIManager::RestartButton() {
    REQUIRE_REF(currencyManager);
    // Exactly 5 energy is enough and leaves 0; with 4 the not-enough menu opens, and its text
    // shows the full cost, not the missing 1.
    if (currencyManager->energy < kRunEnergyCost) {
        SetText(notEnoughEnergyMenuAmountText, engine::FormatNumber(kRunEnergyCost));
        OpenNotEnoughtEnergyMenu();
        return;
    }
    // Before the energy is paid: the run's replay starts from the store as it was.
    REQUIRE_REF(runRecorder);
    runRecorder->BeginRun();
    currencyManager->Change(Currency::energy, -kRunEnergyCost);
    // The loading screen is not among the switched screens, so applying the row below does not
    // hide it again.
    OpenLoadingScreen();
    ApplyScreenSwitch(ScreenSwitchRow::RestartButton);
    // These flags belong to one run and are cleared only on this path. A revival does not pass
    // here, which is what keeps a spent stone spent.
    stoneOfLifeUsed.fill(false);
    runBanked = false;
    CallLater(kDelayedRestartSeconds, [this] { DelayedRestart(); });
}

void UIManager::DelayedRestart() {
    REQUIRE_REF(playerControl);
    playerControl->Restart();
}

// A revival continues the same run: it costs no energy, begins no new recording and leaves the
// other stones' flags alone. The hero's own restart follows 0.1 seconds later, by a separate path
// for each stone.
void UIManager::RestartStoneOfLife(StoneOfLife stone) {
    const auto index = static_cast<std::size_t>(stone);
    // Count is a value of the enum too, and as an index it would reach past the end of the used
    // flags.
    if (index >= kStoneOfLifeCount) return;
    ApplyScreenSwitch(ScreenSwitchRow::RestartStoneOfLife);
    // The stone is marked at the press, not when the delayed restart runs, so its button is
    // already spent if the end-of-run menu opens again.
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

void UIManager::DelayedRestartStoneOfLifeHealth() {
    REQUIRE_REF(playerControl);
    playerControl->RestartStoneOfLifeHealth();
}
void UIManager::DelayedRestartStoneOfLifeJump() {
    REQUIRE_REF(playerControl);
    playerControl->RestartStoneOfLifeJump();
}
void UIManager::DelayedRestartStoneOfLifeBlink() {
    REQUIRE_REF(playerControl);
    playerControl->RestartStoneOfLifeBlink();
}

// Opening this menu does not bank the run. That waits for home or restart, so the stones can still
// be offered here.
void UIManager::OpenEndGameMenu() {
    ApplyScreenSwitch(ScreenSwitchRow::OpenEndGameMenu);
    UpdateStoneOfLifeButtons();
    REQUIRE_REF(runRecords);
    runRecords->ShowEndOfRun();
    REQUIRE_REF(runRecorder);
    SetText(endGameMenuRunCodeText, "RUN CODE  " + runRecorder->RunCodeText());
}

void UIManager::WatchLastSecondsButton() {
    REQUIRE_REF(runRecorder);
    runRecorder->WatchLastSecondsButton();
}

void UIManager::CopyRunCodeButton() {
    REQUIRE_REF(runRecorder);
    engine::Clipboard* clipboard = GetScene().GetClipboard();
    // Without a clipboard the text stays as it was, so "COPIED" appears only after the code has
    // been handed over. The next opening of the menu puts the plain label back.
    if (!clipboard) return;
    clipboard->SetText(runRecorder->RunCodeText());
    SetText(endGameMenuRunCodeText, "COPIED  " + runRecorder->RunCodeText());
}

// A readable code becomes the seed of the next run, which then starts through the ordinary restart
// with its energy cost. An unreadable one only changes the message, and no run begins.
void UIManager::RunCodeButton() {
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
    // The seed has to be in place before RestartButton, because the run begins inside that call.
    runRecorder->nextRunSeed = read.code->seed;
    // RestartButton returns nothing, so the number of runs begun, taken before and after, tells
    // whether it got past the energy test.
    const uint32_t runs = runRecorder->RunsBegun();
    RestartButton();
    // Not enough energy: the code waits for no later PLAY.
    if (runRecorder->RunsBegun() == runs) runRecorder->nextRunSeed.reset();
}

// This runs when the end-of-run menu opens and again when the run is banked, since banking takes
// away stones that were still on offer.
void UIManager::UpdateStoneOfLifeButtons() {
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
        // A carried stone that is not available reads "USED", whether it was spent or the run has
        // been banked; "NO STONE" is kept for a badge that is missing or not equipped.
        SetText(widgets.status, available ? "" : carried ? "USED" : "NO\nSTONE");
    }
}

void UIManager::EndGameButton() {
    REQUIRE_REF(playerStats);
    // Giving up only drops the health below zero and lets play resume. No end-of-run menu is
    // opened here; the run ends through the hero's death, which needs the freeze lifted.
    playerStats->health = -1.0f;
    ContinueButton();
}

void UIManager::BankRun() {
    if (runBanked) return;
    REQUIRE_REF(playerStats);
    REQUIRE_REF(saveManager);
    REQUIRE_REF(currencyManager);
    runBanked = true;
    // A banked run lands whole: the score with every balance it raised.
    const engine::PreferenceStore::Batch batch(GetScene().Store());
    PlayerStats& stats = *playerStats;
    if (stats.highScore < stats.floor) {
        stats.highScore = stats.floor;
        GetScene().Store().SetInt(saveManager->highScore, stats.highScore);
    }
    REQUIRE_REF(runRecords);
    runRecords->BankBestFloor();
    CurrencyManager& c = *currencyManager;
    c.Change(Currency::coins, stats.coin);
    c.Change(Currency::crystal, stats.crystal);
    c.Change(Currency::book, stats.book);
    CurrencyTextsUpdate();
    SetHighScore(stats.highScore);
    UpdateStoneOfLifeButtons();
    REQUIRE_REF(runRecorder);
    runRecorder->EndRun();
}

void UIManager::EndGameMenuHomeButton() {
    BankRun();
    OpenFirstMainMenu();
}

void UIManager::EndGameMenuRestartButton() {
    // Banking must come first. RestartButton clears the banked flag and begins the next run's
    // replay from the store, which should already hold these gains. If the energy is short, the
    // run stays banked and this menu remains usable.
    BankRun();
    RestartButton();
}

void UIManager::BankEndedRunOnClose() {
    if (endGameMenu && endGameMenu->ActiveInHierarchy()) BankRun();
}

void UIManager::OpenChestMenu() {
    REQUIRE_REF(chestMenu);
    auto* options = chestMenu->Get<ChestMenuOptions>();
    REQUIRE_REF(options);
    // The options and the second panel are prepared before the switch, so the menu never appears
    // with the previous chest's choices.
    options->CreateOptions();
    REQUIRE_REF(secondChestPanel);
    secondChestPanel->DealOnOpening();
    ApplyScreenSwitch(ScreenSwitchRow::OpenChestMenu);
}

void UIManager::ChestOptionButton(int choice) {
    REQUIRE_REF(playerStats);
    REQUIRE_REF(chestMenu);
    const ChestMenuOptions* options = chestMenu->Get<ChestMenuOptions>();
    REQUIRE_REF(options);
    const int kind = options->Option(choice);
    if (kind == chest_kind::gainSilverCoin) {
        playerStats->GainCoin(kChestCoinReward);
    } else if (kind == chest_kind::increaseJumpCount) {
        playerStats->IncreaseMaxJumpCount();
    } else {
        // Any kind other than coins or a jump ends here, so every choice gives some reward before
        // the chest closes.
        playerStats->IncreaseMaxHealth();
    }
    ContinueButton();
}

void UIManager::IncreaseMaxHealthButton() {
    REQUIRE_REF(playerStats);
    playerStats->IncreaseMaxHealth();
    ContinueButton();
}

void UIManager::IncreaseMaxJumpCountButton() {
    REQUIRE_REF(playerStats);
    playerStats->IncreaseMaxJumpCount();
    ContinueButton();
}

// Like the two buttons above, this pays out directly, without looking at the options dealt, and
// then resumes the run.
void UIManager::GainCoinButton(int amount) {
    REQUIRE_REF(playerStats);
    playerStats->GainCoin(amount);
    ContinueButton();
}

void UIManager::CreateChestMenuOptions2() {
    REQUIRE_REF(chestMenu);
    ChestMenuOptions* options = chestMenu->Get<ChestMenuOptions>();
    REQUIRE_REF(options);
    // The three kinds are drawn independently, so two or three choices may be alike. The draws
    // come from the gameplay random stream, and adding or dropping one would shift what later
    // draws from it return.
    for (auto& kind : options->option)
        kind = GetScene().Random().gameplay.Range(1, chest_kind::count + 1);
    // All nine pictures are hidden first; otherwise a choice whose kind changed would show its old
    // picture along with the new one.
    for (const auto& pictures : chestOptionImage) {
        for (engine::SceneObject* picture : pictures) Show(picture, false);
    }
    for (std::size_t i = 0; i < chestOptionImage.size(); ++i) {
        const int kind = options->option[i];
        // The fallback to 0 keeps the index within the three pictures for any kind, matching the
        // health fallback in ChestOptionButton.
        const std::size_t picture = kind == chest_kind::gainSilverCoin      ? 2
                                    : kind == chest_kind::increaseJumpCount ? 1
                                                                            : 0;
        Show(chestOptionImage[i][picture], true);
    }
}

int UIManager::MerchantCost(int offer) const {
    REQUIRE_REF_OR(merchantMenu, -1);
    const Merchant* merchant = merchantMenu->Get<Merchant>();
    REQUIRE_REF_OR(merchant, -1);
    // Offers count from 1 and the costs from 0, so offer 1 reads cost[0], and an offer of 0 would
    // index before the array.
    if (offer < 1 || offer > Merchant::kOffers) return -1;
    return merchant->cost[static_cast<std::size_t>(offer - 1)];
}

bool UIManager::PayMerchant(int offer) {
    const int price = MerchantCost(offer);
    REQUIRE_REF_OR(playerStats, false);
    // The test for a negative price is needed because −1 would otherwise pass as affordable with
    // any purse. A price equal to the coins held is accepted and leaves 0.
    if (price < 0 || playerStats->coin < price) return false;
    playerStats->LoseSilverCoin(price);
    return true;
}

void UIManager::IncreaseHealthButton() {
    // A refusal returns before ContinueButton, so the merchant's menu stays open and another offer
    // can be tried. Success also means the player statistics are set, so they are used below
    // without a further check.
    if (!PayMerchant(1)) return;
    playerStats->IncreaseHealth(kMerchantHealth);
    ContinueButton();
}

void UIManager::IncreaseJumpCountMoreButton() {
    if (!PayMerchant(2)) return;
    // One purchase raises the maximum twice, so this offer is worth two of the chest's jump
    // rewards.
    playerStats->IncreaseMaxJumpCount();
    playerStats->IncreaseMaxJumpCount();
    ContinueButton();
}

void UIManager::DecreaseBlinkCooldownButton() {
    if (!PayMerchant(3)) return;
    playerStats->DecreaseBlinkCooldown();
    ContinueButton();
}

void UIManager::WatchAdButton() {
    REQUIRE_REF(adsManager);
    adsManager->WatchAd();
}

void UIManager::TestButton() {
    RestartButton();
    // At 0.2 seconds this comes after the restart at 0.1, so the test health is laid over the
    // values the restart leaves.
    CallLater(kDelayedTestSeconds, [this] { DelayedTest(); });
}

void UIManager::DelayedTest() {
    REQUIRE_REF(playerStats);
    // Both values are raised together, which keeps the health bar's ratio at 1.
    playerStats->maxHealth = kTestHealth;
    playerStats->health = kTestHealth;
}

void UIManager::QuitButton() { GetScene().Quit(); }

}  // namespace game

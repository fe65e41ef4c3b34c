// The run's life from the player's side: the run start for five energy, the second chances,
// giving up, banking the run, and the chest and merchant choices.
#include <array>
#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/badges/badges_menu.h"
#include "game/chest/chest_menu_options.h"
#include "game/inhabitants/merchant.h"
#include "game/progression/save_manager.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/currency_manager.h"
#include "game/shell/ui_manager.h"

namespace game {

namespace {

void SetText(engine::UIText* widget, std::string text) {
    if (widget) widget->text = std::move(text);
}

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

constexpr std::array<int, kStoneOfLifeCount> kStoneBadge{
    badge_number::stoneOfLife1, badge_number::stoneOfLife2, badge_number::stoneOfLife3};

}  // namespace

void UIManager::RestartButton() {
    if (!currencyManager || currencyManager->energy < kRunEnergyCost) {
        SetText(notEnoughEnergyMenuAmountText, engine::FormatNumber(kRunEnergyCost));
        OpenNotEnoughtEnergyMenu();
        return;
    }
    currencyManager->energy = engine::SaturatingSub(currencyManager->energy, kRunEnergyCost);
    if (saveManager)
        GetScene().Store().SetInt(saveManager->currency_energy, currencyManager->energy);
    OpenLoadingScreen();
    ApplyScreenSwitch(ScreenSwitchRow::RestartButton);
    stoneOfLifeUsed.fill(false);
    runBanked = false;
    CallLater(kDelayedRestartSeconds, [this] { DelayedRestart(); });
}

void UIManager::DelayedRestart() {
    if (playerControl) playerControl->Restart();
}

void UIManager::RestartStoneOfLife(StoneOfLife stone) {
    const auto index = static_cast<std::size_t>(stone);
    if (index >= kStoneOfLifeCount) return;
    ApplyScreenSwitch(ScreenSwitchRow::RestartStoneOfLife);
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
    if (playerControl) playerControl->RestartStoneOfLifeHealth();
}
void UIManager::DelayedRestartStoneOfLifeJump() {
    if (playerControl) playerControl->RestartStoneOfLifeJump();
}
void UIManager::DelayedRestartStoneOfLifeBlink() {
    if (playerControl) playerControl->RestartStoneOfLifeBlink();
}

void UIManager::OpenEndGameMenu() {
    ApplyScreenSwitch(ScreenSwitchRow::OpenEndGameMenu);
    UpdateStoneOfLifeButtons();
}

void UIManager::UpdateStoneOfLifeButtons() {
    for (std::size_t i = 0; i < kStoneOfLifeCount; ++i) {
        const Badge* badge =
            badgesMenuLogic ? badgesMenuLogic->BadgeOfNumber(kStoneBadge[i]) : nullptr;
        // A banked run has been cashed in: it can no longer be revived.
        const bool available = badge && badge->equipped && !stoneOfLifeUsed[i] && !runBanked;
        const engine::Color black = engine::Color::Black();
        StoneOfLifeWidgets& widgets = stoneOfLife[i];
        if (widgets.button) widgets.button->interactable = available;
        if (widgets.bg) widgets.bg->color = available ? kStoneOfLifeColors[i] : black;
        if (widgets.image) widgets.image->color = available ? engine::Color::White() : black;
    }
}

void UIManager::EndGameButton() {
    if (playerStats) playerStats->health = -1.0f;
    ContinueButton();
}

void UIManager::BankRun() {
    if (runBanked || !playerStats) return;
    runBanked = true;
    engine::PreferenceStore& store = GetScene().Store();
    PlayerStats& stats = *playerStats;
    if (stats.highScore < stats.floor) {
        stats.highScore = stats.floor;
        if (saveManager) store.SetInt(saveManager->highScore, stats.highScore);
    }
    if (currencyManager) {
        CurrencyManager& c = *currencyManager;
        c.coins = engine::SaturatingAdd(c.coins, stats.coin);
        if (saveManager) store.SetInt(saveManager->currency_coin, c.coins);
        c.crystal = engine::SaturatingAdd(c.crystal, stats.crystal);
        if (saveManager) store.SetInt(saveManager->currency_crystal, c.crystal);
        c.book = engine::SaturatingAdd(c.book, stats.book);
        if (saveManager) store.SetInt(saveManager->currency_book, c.book);
        CurrencyTextsUpdate();
    }
    SetText(mainMenuHighScoreText, "HIGH SCORE: " + engine::FormatNumber(stats.highScore));
    UpdateStoneOfLifeButtons();
}

void UIManager::EndGameMenuHomeButton() {
    BankRun();
    OpenFirstMainMenu();
}

void UIManager::EndGameMenuRestartButton() {
    BankRun();
    RestartButton();
}

void UIManager::OpenChestMenu() {
    if (chestMenu) {
        if (auto* options = chestMenu->Get<ChestMenuOptions>()) options->CreateOptions();
    }
    ApplyScreenSwitch(ScreenSwitchRow::OpenChestMenu);
}

void UIManager::ChestOptionButton(int choice) {
    if (!playerStats) return;
    const ChestMenuOptions* options = chestMenu ? chestMenu->Get<ChestMenuOptions>() : nullptr;
    const int kind = options ? options->Option(choice) : 0;
    if (kind == chest_kind::gainSilverCoin) {
        playerStats->GainCoin(kChestCoinReward);
    } else if (kind == chest_kind::increaseJumpCount) {
        playerStats->IncreaseMaxJumpCount();
    } else {
        playerStats->IncreaseMaxHealth();
    }
    ContinueButton();
}

void UIManager::IncreaseMaxHealthButton() {
    if (playerStats) playerStats->IncreaseMaxHealth();
    ContinueButton();
}

void UIManager::IncreaseMaxJumpCountButton() {
    if (playerStats) playerStats->IncreaseMaxJumpCount();
    ContinueButton();
}

void UIManager::GainCoinButton(int amount) {
    if (playerStats) playerStats->GainCoin(amount);
    ContinueButton();
}

void UIManager::CreateChestMenuOptions2() {
    ChestMenuOptions* options = chestMenu ? chestMenu->Get<ChestMenuOptions>() : nullptr;
    if (!options) return;
    for (auto& kind : options->option)
        kind = GetScene().Random().gameplay.Range(1, chest_kind::count + 1);
    for (const auto& pictures : chestOptionImage) {
        for (engine::SceneObject* picture : pictures) Show(picture, false);
    }
    for (std::size_t i = 0; i < chestOptionImage.size(); ++i) {
        const int kind = options->option[i];
        const std::size_t picture = kind == chest_kind::gainSilverCoin      ? 2
                                    : kind == chest_kind::increaseJumpCount ? 1
                                                                            : 0;
        Show(chestOptionImage[i][picture], true);
    }
}

int UIManager::MerchantCost(int offer) const {
    const Merchant* merchant = merchantMenu ? merchantMenu->Get<Merchant>() : nullptr;
    if (!merchant || offer < 1 || offer > Merchant::kOffers) return -1;
    return merchant->cost[static_cast<std::size_t>(offer - 1)];
}

bool UIManager::PayMerchant(int offer) {
    const int price = MerchantCost(offer);
    if (price < 0 || !playerStats || playerStats->coin < price) return false;
    playerStats->LoseSilverCoin(price);
    return true;
}

void UIManager::IncreaseHealthButton() {
    if (!PayMerchant(1)) return;
    playerStats->IncreaseHealth(kMerchantHealth);
    ContinueButton();
}

void UIManager::IncreaseJumpCountMoreButton() {
    if (!PayMerchant(2)) return;
    playerStats->IncreaseMaxJumpCount();
    playerStats->IncreaseMaxJumpCount();
    ContinueButton();
}

void UIManager::DecreaseBlinkCooldownButton() {
    if (!PayMerchant(3)) return;
    playerStats->DecreaseBlinkCooldown();
    ContinueButton();
}

// The advertisement controller's WatchAd does nothing, and the controller is not part of the
// game yet; the button is kept so the screen's binding stays.
void UIManager::WatchAdButton() {}

void UIManager::TestButton() {
    RestartButton();
    CallLater(kDelayedTestSeconds, [this] { DelayedTest(); });
}

void UIManager::DelayedTest() {
    if (!playerStats) return;
    playerStats->maxHealth = kTestHealth;
    playerStats->health = kTestHealth;
}

void UIManager::QuitButton() { GetScene().Quit(); }

}  // namespace game

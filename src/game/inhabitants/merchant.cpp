#include "game/inhabitants/merchant.h"

#include "engine/core/number_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "game/progression/cost_manager.h"
#include "game/run/player_stats.h"

namespace game {

namespace {
constexpr engine::Color kAffordable{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kTooDear{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void Merchant::GenerateCosts() {
    if (!costManager || !playerStats) return;
    engine::Random& random = GetScene().Random().gameplay;
    const int lo = costManager->lowestMerchantCost;
    const int hi = costManager->highestMerchantCost;
    for (int& price : cost) price = random.Range(lo, hi + 1);
    for (size_t i = 0; i < cost.size(); ++i) {
        if (costText[i]) costText[i]->text = "-" + engine::FormatNumber(cost[i]);
    }
    if (blinkCooldownText) {
        blinkCooldownText->text =
            engine::FormatNumber(playerStats->blinkCooldown) + kBlinkOfferSuffix;
    }
    for (size_t i = 0; i < cost.size(); ++i) {
        if (costText[i]) costText[i]->color = playerStats->coin >= cost[i] ? kAffordable : kTooDear;
    }
}

}  // namespace game

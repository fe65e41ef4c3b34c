#include "game/shop/merchant.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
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
    REQUIRE_REF(costManager);
    REQUIRE_REF(playerStats);
    for (engine::UIText* text : costText) REQUIRE_REF(text);
    REQUIRE_REF(blinkCooldownText);
    engine::Random& random = GetScene().Random().gameplay;
    const int lo = costManager->lowestMerchantCost;
    const int hi = costManager->highestMerchantCost;
    for (int& price : cost) price = random.Range(lo, hi + 1);
    for (size_t i = 0; i < cost.size(); ++i)
        costText[i]->text = "-" + engine::FormatNumber(cost[i]);
    const float now = playerStats->blinkCooldown;
    blinkCooldownText->text = engine::FormatNumber(now) + " s \u2192 " +
                              engine::FormatNumber(now - PlayerStats::kMerchantBlinkStep) + " s";
    for (size_t i = 0; i < cost.size(); ++i)
        costText[i]->color = playerStats->coin >= cost[i] ? kAffordable : kTooDear;
}

}  // namespace game

/*
 * Converts the badge's level into the shield's recharge time and refreshes the upgrade panel with
 * it. One lambda formats both the current and the next time, while the field receives the bare
 * number. Start copies the prices before that refresh, and a level-up refreshes after the purchase
 * call, since the time would otherwise stay that of the old level.
 */
#include "game/badges/shield_of_deflection.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void ShieldOfDeflection::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("shieldOfDeflectionCooldownText", shieldOfDeflectionCooldownText);
}

void ShieldOfDeflection::Start() {
    CostSetUp();
    ShieldOfDeflectionLevelContribution();
}

void ShieldOfDeflection::CostSetUp() { cost = badge_balance::kShieldOfDeflectionCost; }

void ShieldOfDeflection::ShieldOfDeflectionLevelContribution() {
    // The badge is dereferenced from here on, so this check has to come first.
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    const auto text0 = [this](int at) {
        const auto v = LevelValue(badge_balance::kShieldOfDeflectionCooldown, at,
                                  badge_balance::kShieldOfDeflectionOutOfRange);
        return engine::FormatNumber(v) + " s";
    };
    // Uses the same table and fallback as the lambda above; change both together, or the panel
    // shows a time other than the one stored.
    shieldOfDeflectionCooldown = LevelValue(badge_balance::kShieldOfDeflectionCooldown, level,
                                            badge_balance::kShieldOfDeflectionOutOfRange);
    ContributionText(shieldOfDeflectionCooldownText, level, text0(level));
    FinishBadgePanel(*badge, upgradeText, kCap, text0(engine::SaturatingAdd(level, 1)));
}

void ShieldOfDeflection::ShieldOfDeflectionLevelUp() {
    BadgeLevelUp(*this, cost);
    ShieldOfDeflectionLevelContribution();
}

}  // namespace game

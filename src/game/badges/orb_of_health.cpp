/*
 * Looks up the extra health for the badge's level and refreshes the upgrade panel from the same
 * reading. Prices are copied in before the first refresh, because the price text is made from the
 * member array and not from the balance table. Start and a level-up share one refresh, so there is
 * a single place where the value is computed.
 */
#include "game/badges/orb_of_health.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void OrbOfHealth::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("healthContributionText", healthContributionText);
}

void OrbOfHealth::Start() {
    CostSetUp();
    OrbOfHealthLevelContribution();
}

void OrbOfHealth::CostSetUp() { cost = badge_balance::kOrbOfHealthCost; }

void OrbOfHealth::OrbOfHealthLevelContribution() {
    REQUIRE_REF(badge);
    // Read once, so the stored value, its text and the next-level preview all start from the same
    // level.
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    const auto text0 = [this](int at) {
        const auto v = LevelValue(badge_balance::kOrbOfHealthContribution, at,
                                  badge_balance::kOrbOfHealthOutOfRange);
        return engine::FormatNumber(v);
    };
    healthContribution = LevelValue(badge_balance::kOrbOfHealthContribution, level,
                                    badge_balance::kOrbOfHealthOutOfRange);
    ContributionText(healthContributionText, level, text0(level));
    FinishBadgePanel(*badge, upgradeText, kCap, text0(engine::SaturatingAdd(level, 1)));
}

void OrbOfHealth::OrbOfHealthLevelUp() {
    BadgeLevelUp(*this, cost);
    // Runs whatever the purchase call did, so the panel shows the level the badge really has
    // afterwards.
    OrbOfHealthLevelContribution();
}

}  // namespace game

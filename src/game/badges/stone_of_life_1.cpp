/*
 * Works out the health value a badge gives at its present level and writes it, the next value and
 * the price to the upgrade panel. Start loads prices and contributions before the first refresh,
 * because the refresh reads both member tables. A level-up goes through BadgeLevelUp and then
 * refreshes again from the badge's level.
 */
#include "game/badges/stone_of_life_1.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void StoneOfLife1::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("healthContributionText", healthContributionText);
}

void StoneOfLife1::Start() {
    CostSetup();
    ContributionSetup();
    StoneOfLife1LevelContribution();
}

void StoneOfLife1::CostSetup() { cost = badge_balance::kStoneOfLifeCost; }

// The member table is a copy, so this also undoes a change made to it since creation.
void StoneOfLife1::ContributionSetup() {
    contribution = badge_balance::kStoneOfLife1HealthContribution;
}

void StoneOfLife1::StoneOfLife1LevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    const auto text0 = [this](int at) {
        const auto v = LevelValue(contribution, at, contribution[0]);
        return engine::FormatNumber(v);
    };
    healthContribution = LevelValue(contribution, level, contribution[0]);
    ContributionText(healthContributionText, level, text0(level));
    // Current and next value come from the same lambda, so both are formatted alike. With 13
    // prices the cap is 13, and the 14 contributions leave one value more than there are upgrades.
    FinishBadgePanel(*badge, upgradeText, kCap, text0(engine::SaturatingAdd(level, 1)));
}

void StoneOfLife1::StoneOfLife1LevelUp() {
    BadgeLevelUp(*this, cost);
    StoneOfLife1LevelContribution();
}

}  // namespace game

/*
 * Turns one badge level into two benefits, health and jumps, and shows both on a single upgrade
 * panel. Start loads the price table and both contribution tables, then runs the refresh that
 * reads them. The refresh stores the two current values as well as writing their texts, and a
 * level-up repeats it after BadgeLevelUp.
 */
#include "game/badges/stone_of_life_2.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void StoneOfLife2::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("healthContributionText", healthContributionText)
        .Required("jumpContributionText", jumpContributionText);
}

void StoneOfLife2::Start() {
    CostSetup();
    ContributionSetup();
    StoneOfLife2LevelContribution();
}

void StoneOfLife2::CostSetup() { cost = badge_balance::kStoneOfLifeCost; }

// Both tables are indexed by the same badge level, so an entry added to one needs its partner in
// the other.
void StoneOfLife2::ContributionSetup() {
    h_contribution = badge_balance::kStoneOfLife23HealthContribution;
    j_contribution = badge_balance::kStoneOfLife2JumpContribution;
}

void StoneOfLife2::StoneOfLife2LevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    const auto text0 = [this](int at) {
        const auto v = LevelValue(h_contribution, at, h_contribution[0]);
        return engine::FormatNumber(v);
    };
    healthContribution = LevelValue(h_contribution, level, h_contribution[0]);
    ContributionText(healthContributionText, level, text0(level));
    // The jump table holds ints, unlike the health table, so v is an int here and the value is
    // stored without rounding.
    const auto text1 = [this](int at) {
        const auto v = LevelValue(j_contribution, at, j_contribution[0]);
        return engine::FormatNumber(v);
    };
    jumpContribution = LevelValue(j_contribution, level, j_contribution[0]);
    ContributionText(jumpContributionText, level, text1(level));
    // The panel takes one text for the next level, so the two upcoming values are joined, health
    // first: 20 and 1 would read "20, 1". The saturating add keeps the largest int level from
    // overflowing.
    FinishBadgePanel(
        *badge, upgradeText, kCap,
        text0(engine::SaturatingAdd(level, 1)) + ", " + text1(engine::SaturatingAdd(level, 1)));
}

void StoneOfLife2::StoneOfLife2LevelUp() {
    BadgeLevelUp(*this, cost);
    StoneOfLife2LevelContribution();
}

}  // namespace game

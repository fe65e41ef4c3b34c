/*
 * Derives a health value and a blink value from one badge level and presents them with a shared
 * price. Start fills the member tables before the first refresh, since prices, stored values and
 * texts all come out of them. After a level-up the same refresh replaces both values, so the
 * stored numbers and the panel change together.
 */
#include "game/badges/stone_of_life_3.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void StoneOfLife3::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("healthContributionText", healthContributionText)
        .Required("blinkContributionText", blinkContributionText);
}

void StoneOfLife3::Start() {
    CostSetup();
    ContributionSetup();
    StoneOfLife3LevelContribution();
}

void StoneOfLife3::CostSetup() { cost = badge_balance::kStoneOfLifeCost; }

// Whole arrays are assigned, so the member tables must keep the exact size and element type of the
// balance tables to compile.
void StoneOfLife3::ContributionSetup() {
    h_contribution = badge_balance::kStoneOfLife23HealthContribution;
    b_contribution = badge_balance::kStoneOfLife3BlinkContribution;
}

// Reads the level once, so the price, both current values and both upcoming values describe the
// same level even though they go to different widgets.
void StoneOfLife3::StoneOfLife3LevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    const auto text0 = [this](int at) {
        const auto v = LevelValue(h_contribution, at, h_contribution[0]);
        return engine::FormatNumber(v);
    };
    healthContribution = LevelValue(h_contribution, level, h_contribution[0]);
    ContributionText(healthContributionText, level, text0(level));
    const auto text1 = [this](int at) {
        const auto v = LevelValue(b_contribution, at, b_contribution[0]);
        return engine::FormatNumber(v);
    };
    blinkContribution = LevelValue(b_contribution, level, b_contribution[0]);
    ContributionText(blinkContributionText, level, text1(level));
    // One upgrade raises the level for both benefits, so their next values share one text in the
    // order health, blink: 30 and 2 would read "30, 2".
    FinishBadgePanel(
        *badge, upgradeText, kCap,
        text0(engine::SaturatingAdd(level, 1)) + ", " + text1(engine::SaturatingAdd(level, 1)));
}

void StoneOfLife3::StoneOfLife3LevelUp() {
    BadgeLevelUp(*this, cost);
    StoneOfLife3LevelContribution();
}

}  // namespace game

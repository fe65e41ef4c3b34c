#include "game/badges/stone_of_life_3.h"

#include "engine/core/number_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void StoneOfLife3::Start() {
    CostSetup();
    ContributionSetup();
    StoneOfLife3LevelContribution();
}

void StoneOfLife3::CostSetup() { cost = badge_balance::kStoneOfLifeCost; }

void StoneOfLife3::ContributionSetup() {
    h_contribution = badge_balance::kStoneOfLife23HealthContribution;
    b_contribution = badge_balance::kStoneOfLife3BlinkContribution;
}

void StoneOfLife3::StoneOfLife3LevelContribution() {
    if (!badge) return;
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    healthContribution = LevelValue(h_contribution, level, h_contribution[0]);
    blinkContribution = LevelValue(b_contribution, level, b_contribution[0]);
    ContributionText(healthContributionText, level, engine::FormatNumber(healthContribution));
    ContributionText(blinkContributionText, level, engine::FormatNumber(blinkContribution));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

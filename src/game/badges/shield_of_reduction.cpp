#include "game/badges/shield_of_reduction.h"

#include "engine/core/number_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void ShieldOfReduction::Start() {
    CostSetUp();
    ShieldOfReductionLevelContribution();
}

void ShieldOfReduction::CostSetUp() { cost = badge_balance::kShieldOfReductionCost; }

void ShieldOfReduction::ShieldOfReductionLevelContribution() {
    if (!badge) return;
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    reductionPercentage = LevelValue(badge_balance::kShieldOfReductionPercentage, level,
                                     badge_balance::kShieldOfReductionOutOfRange);
    ContributionText(reductionPercentageText, level,
                     engine::FormatNumber(reductionPercentage * 100.0f));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

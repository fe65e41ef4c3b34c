/*
 * Fills one badge's upgrade panel with its current reduction, the next level's reduction and the
 * price, and hands upgrades on to BadgeLevelUp. Start copies the prices first and then fills the
 * panel; a level-up runs the same refresh afterwards. The level is read from the badge at each
 * refresh, so this component keeps no copy of it.
 */
#include "game/badges/shield_of_reduction.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void ShieldOfReduction::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("reductionPercentageText", reductionPercentageText);
}

void ShieldOfReduction::Start() {
    CostSetUp();
    ShieldOfReductionLevelContribution();
}

void ShieldOfReduction::CostSetUp() { cost = badge_balance::kShieldOfReductionCost; }

void ShieldOfReduction::ShieldOfReductionLevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    // The table holds fractions, so only the text is scaled by 100: an entry of 0.25 would be
    // written as 25, while reductionPercentage keeps 0.25.
    const auto text0 = [this](int at) {
        const auto v = LevelValue(badge_balance::kShieldOfReductionPercentage, at,
                                  badge_balance::kShieldOfReductionOutOfRange);
        return engine::FormatNumber(v * 100.0f);
    };
    reductionPercentage = LevelValue(badge_balance::kShieldOfReductionPercentage, level,
                                     badge_balance::kShieldOfReductionOutOfRange);
    ContributionText(reductionPercentageText, level, text0(level));
    // The next level's text uses a saturating add, so a level at the largest int does not
    // overflow.
    FinishBadgePanel(*badge, upgradeText, kCap, text0(engine::SaturatingAdd(level, 1)));
}

void ShieldOfReduction::ShieldOfReductionLevelUp() {
    BadgeLevelUp(*this, cost);
    ShieldOfReductionLevelContribution();
}

}  // namespace game

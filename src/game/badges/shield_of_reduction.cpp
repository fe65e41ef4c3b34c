#include "game/badges/shield_of_reduction.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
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
    reductionPercentage = LevelValue(badge_balance::kShieldOfReductionPercentage, level,
                                     badge_balance::kShieldOfReductionOutOfRange);
    ContributionText(reductionPercentageText, level,
                     engine::FormatNumber(reductionPercentage * 100.0f));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

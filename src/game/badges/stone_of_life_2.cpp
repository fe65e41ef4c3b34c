#include "game/badges/stone_of_life_2.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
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

void StoneOfLife2::ContributionSetup() {
    h_contribution = badge_balance::kStoneOfLife23HealthContribution;
    j_contribution = badge_balance::kStoneOfLife2JumpContribution;
}

void StoneOfLife2::StoneOfLife2LevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    healthContribution = LevelValue(h_contribution, level, h_contribution[0]);
    jumpContribution = LevelValue(j_contribution, level, j_contribution[0]);
    ContributionText(healthContributionText, level, engine::FormatNumber(healthContribution));
    ContributionText(jumpContributionText, level, engine::FormatNumber(jumpContribution));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

#include "game/badges/stone_of_life_3.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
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

void StoneOfLife3::ContributionSetup() {
    h_contribution = badge_balance::kStoneOfLife23HealthContribution;
    b_contribution = badge_balance::kStoneOfLife3BlinkContribution;
}

void StoneOfLife3::StoneOfLife3LevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    healthContribution = LevelValue(h_contribution, level, h_contribution[0]);
    blinkContribution = LevelValue(b_contribution, level, b_contribution[0]);
    ContributionText(healthContributionText, level, engine::FormatNumber(healthContribution));
    ContributionText(blinkContributionText, level, engine::FormatNumber(blinkContribution));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

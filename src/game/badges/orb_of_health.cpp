#include "game/badges/orb_of_health.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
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
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    healthContribution = LevelValue(badge_balance::kOrbOfHealthContribution, level,
                                    badge_balance::kOrbOfHealthOutOfRange);
    ContributionText(healthContributionText, level, engine::FormatNumber(healthContribution));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

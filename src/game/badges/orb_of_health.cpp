#include "game/badges/orb_of_health.h"

#include "engine/core/number_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void OrbOfHealth::Start() {
    CostSetUp();
    OrbOfHealthLevelContribution();
}

void OrbOfHealth::CostSetUp() { cost = badge_balance::kOrbOfHealthCost; }

void OrbOfHealth::OrbOfHealthLevelContribution() {
    if (!badge) return;
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    healthContribution = LevelValue(badge_balance::kOrbOfHealthContribution, level,
                                    badge_balance::kOrbOfHealthOutOfRange);
    ContributionText(healthContributionText, level, engine::FormatNumber(healthContribution));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

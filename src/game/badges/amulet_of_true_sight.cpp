#include "game/badges/amulet_of_true_sight.h"

#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void AmuletOfTrueSight::Start() {
    CostSetUp();
    AmuletOfTrueSightLevelContribution();
}

void AmuletOfTrueSight::CostSetUp() { cost = badge_balance::kAmuletOfTrueSightCost; }

void AmuletOfTrueSight::AmuletOfTrueSightLevelContribution() {
    if (!badge) return;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

#include "game/badges/boots_of_warrior.h"

#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void BootsOfWarrior::Start() {
    CostSetUp();
    BootsOfWarriorLevelContribution();
}

void BootsOfWarrior::CostSetUp() { cost = badge_balance::kBootsOfWarriorCost; }

void BootsOfWarrior::BootsOfWarriorLevelContribution() {
    if (!badge) return;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

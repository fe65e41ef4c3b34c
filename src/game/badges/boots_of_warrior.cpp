/*
 * Keeps the upgrade panel of a badge that has one level to buy and no number to show. Start loads
 * the price before the first panel refresh, and a level-up runs the same refresh once the purchase
 * call returns.
 */
#include "game/badges/boots_of_warrior.h"

#include <string>

#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void BootsOfWarrior::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText);
}

void BootsOfWarrior::Start() {
    CostSetUp();
    BootsOfWarriorLevelContribution();
}

void BootsOfWarrior::CostSetUp() { cost = badge_balance::kBootsOfWarriorCost; }

void BootsOfWarrior::BootsOfWarriorLevelContribution() {
    REQUIRE_REF(badge);
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    // The next-level text is empty because this badge computes no value per level; kCap is 1, the
    // number of prices.
    FinishBadgePanel(*badge, upgradeText, kCap, std::string());
}

void BootsOfWarrior::BootsOfWarriorLevelUp() {
    BadgeLevelUp(*this, cost);
    BootsOfWarriorLevelContribution();
}

}  // namespace game

#include "game/badges/boots_of_warrior.h"

#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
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
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

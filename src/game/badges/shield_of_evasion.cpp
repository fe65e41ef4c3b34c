#include "game/badges/shield_of_evasion.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
void ShieldOfEvasion::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("evasionChanceText", evasionChanceText);
}

void ShieldOfEvasion::Start() {
    CostSetUp();
    ShieldOfEvasionLevelContribution();
}

void ShieldOfEvasion::CostSetUp() { cost = badge_balance::kShieldOfEvasionCost; }

void ShieldOfEvasion::ShieldOfEvasionLevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    evasionChance = LevelValue(badge_balance::kShieldOfEvasionChance, level,
                               badge_balance::kShieldOfEvasionOutOfRange);
    ContributionText(evasionChanceText, level, engine::FormatNumber(evasionChance * 100.0f));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

#include "game/badges/shield_of_deflection.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
void ShieldOfDeflection::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("shieldOfDeflectionCooldownText", shieldOfDeflectionCooldownText);
}

void ShieldOfDeflection::Start() {
    CostSetUp();
    ShieldOfDeflectionLevelContribution();
}

void ShieldOfDeflection::CostSetUp() { cost = badge_balance::kShieldOfDeflectionCost; }

void ShieldOfDeflection::ShieldOfDeflectionLevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    shieldOfDeflectionCooldown = LevelValue(badge_balance::kShieldOfDeflectionCooldown, level,
                                            badge_balance::kShieldOfDeflectionOutOfRange);
    ContributionText(shieldOfDeflectionCooldownText, level,
                     engine::FormatNumber(shieldOfDeflectionCooldown) + " s");
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

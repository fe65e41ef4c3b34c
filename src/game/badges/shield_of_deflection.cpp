#include "game/badges/shield_of_deflection.h"

#include "engine/core/number_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void ShieldOfDeflection::Start() {
    CostSetUp();
    ShieldOfDeflectionLevelContribution();
}

void ShieldOfDeflection::CostSetUp() { cost = badge_balance::kShieldOfDeflectionCost; }

void ShieldOfDeflection::ShieldOfDeflectionLevelContribution() {
    if (!badge) return;
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    shieldOfDeflectionCooldown = LevelValue(badge_balance::kShieldOfDeflectionCooldown, level,
                                            badge_balance::kShieldOfDeflectionOutOfRange);
    ContributionText(shieldOfDeflectionCooldownText, level,
                     engine::FormatNumber(shieldOfDeflectionCooldown) + " s");
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

#include "game/badges/shield_of_evasion.h"

#include "engine/core/number_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void ShieldOfEvasion::Start() {
    CostSetUp();
    ShieldOfEvasionLevelContribution();
}

void ShieldOfEvasion::CostSetUp() { cost = badge_balance::kShieldOfEvasionCost; }

void ShieldOfEvasion::ShieldOfEvasionLevelContribution() {
    if (!badge) return;
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    evasionChance = LevelValue(badge_balance::kShieldOfEvasionChance, level,
                               badge_balance::kShieldOfEvasionOutOfRange);
    ContributionText(evasionChanceText, level, engine::FormatNumber(evasionChance * 100.0f));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

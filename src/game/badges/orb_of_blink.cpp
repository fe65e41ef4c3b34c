#include "game/badges/orb_of_blink.h"

#include "engine/core/number_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void OrbOfBlink::Start() {
    CostSetUp();
    OrbOfBlinkLevelContribution();
}

void OrbOfBlink::CostSetUp() { cost = badge_balance::kOrbOfBlinkCost; }

void OrbOfBlink::OrbOfBlinkLevelContribution() {
    if (!badge) return;
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    blinkCooldownContribution = LevelValue(badge_balance::kOrbOfBlinkCooldownContribution, level,
                                           badge_balance::kOrbOfBlinkOutOfRange);
    ContributionText(blinkCooldownContributionText, level,
                     engine::FormatNumber(blinkCooldownContribution) + " s");
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

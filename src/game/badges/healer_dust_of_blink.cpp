#include "game/badges/healer_dust_of_blink.h"

#include "engine/core/number_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void HealerDustOfBlink::Start() {
    CostSetup();
    ContributionSetup();
    HealerDustOfBlinkLevelContribution();
}

void HealerDustOfBlink::CostSetup() { cost = badge_balance::kHealerDustOfBlinkCost; }

void HealerDustOfBlink::ContributionSetup() {
    contribution = badge_balance::kHealerDustOfBlinkContribution;
}

void HealerDustOfBlink::HealerDustOfBlinkLevelContribution() {
    if (!badge) return;
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    healerDustOfBlinkContribution = LevelValue(contribution, level, contribution[0]);
    ContributionText(healerDustOfBlinkContributionText, level,
                     engine::FormatNumber(healerDustOfBlinkContribution));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

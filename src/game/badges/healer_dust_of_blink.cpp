#include "game/badges/healer_dust_of_blink.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
void HealerDustOfBlink::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("healerDustOfBlinkContributionText", healerDustOfBlinkContributionText);
}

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
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    healerDustOfBlinkContribution = LevelValue(contribution, level, contribution[0]);
    ContributionText(healerDustOfBlinkContributionText, level,
                     engine::FormatNumber(healerDustOfBlinkContribution));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

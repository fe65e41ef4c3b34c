#include "game/badges/orb_of_blink.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
void OrbOfBlink::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("blinkCooldownContributionText", blinkCooldownContributionText);
}

void OrbOfBlink::Start() {
    CostSetUp();
    OrbOfBlinkLevelContribution();
}

void OrbOfBlink::CostSetUp() { cost = badge_balance::kOrbOfBlinkCost; }

void OrbOfBlink::OrbOfBlinkLevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    blinkCooldownContribution = LevelValue(badge_balance::kOrbOfBlinkCooldownContribution, level,
                                           badge_balance::kOrbOfBlinkOutOfRange);
    ContributionText(blinkCooldownContributionText, level,
                     engine::FormatNumber(blinkCooldownContribution) + " s");
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

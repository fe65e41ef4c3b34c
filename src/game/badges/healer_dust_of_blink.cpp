/*
 * Turns the badge's level into the health given per blink and fills the upgrade panel with the
 * price, the current value and the next one. Start loads both tables before the refresh, which
 * reads them. A level-up goes through the shared purchase helper and then repeats the refresh, so
 * field and texts follow the new level.
 */
#include "game/badges/healer_dust_of_blink.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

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
    const auto text0 = [this](int at) {
        // Unlike a fixed out-of-range constant, the fallback here is the table's own level 0
        // entry, so it follows whatever ContributionSetup loaded.
        const auto v = LevelValue(contribution, at, contribution[0]);
        return engine::FormatNumber(v);
    };
    healerDustOfBlinkContribution = LevelValue(contribution, level, contribution[0]);
    ContributionText(healerDustOfBlinkContributionText, level, text0(level));
    // At level 15 the preview asks for entry 16, one past the last of the 16 entries, so the
    // lookup needs its fallback.
    FinishBadgePanel(*badge, upgradeText, kCap, text0(engine::SaturatingAdd(level, 1)));
}

void HealerDustOfBlink::HealerDustOfBlinkLevelUp() {
    BadgeLevelUp(*this, cost);
    HealerDustOfBlinkLevelContribution();
}

}  // namespace game

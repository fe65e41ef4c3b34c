/*
 * Derives the blink cooldown change from the badge's level and shows it, with price and next
 * value, on the upgrade panel. The level lives in the Badge, and this component keeps only the
 * value computed from it. Whatever changes the level must therefore run the contribution method
 * again, as Start and the level-up do.
 */
#include "game/badges/orb_of_blink.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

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
    const auto text0 = [this](int at) {
        const auto v = LevelValue(badge_balance::kOrbOfBlinkCooldownContribution, at,
                                  badge_balance::kOrbOfBlinkOutOfRange);
        // The unit is added in the shared lambda so the current and next values read alike; the
        // stored field stays a plain number of seconds.
        return engine::FormatNumber(v) + " s";
    };
    blinkCooldownContribution = LevelValue(badge_balance::kOrbOfBlinkCooldownContribution, level,
                                           badge_balance::kOrbOfBlinkOutOfRange);
    ContributionText(blinkCooldownContributionText, level, text0(level));
    // The saturating add keeps the next level from overflowing an int if the stored level is
    // already at the maximum.
    FinishBadgePanel(*badge, upgradeText, kCap, text0(engine::SaturatingAdd(level, 1)));
}

void OrbOfBlink::OrbOfBlinkLevelUp() {
    BadgeLevelUp(*this, cost);
    OrbOfBlinkLevelContribution();
}

}  // namespace game

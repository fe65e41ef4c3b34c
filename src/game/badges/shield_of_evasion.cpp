/*
 * Sets the chance to evade from the badge's level and refreshes the upgrade panel. The chance is
 * kept as a fraction for use and scaled only for display. Start loads the prices before the first
 * refresh, and a level-up refreshes after the purchase call, so the fraction and both texts move
 * to the new level together.
 */
#include "game/badges/shield_of_evasion.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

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
    const auto text0 = [this](int at) {
        const auto v = LevelValue(badge_balance::kShieldOfEvasionChance, at,
                                  badge_balance::kShieldOfEvasionOutOfRange);
        // A chance of 0.25 is shown as 25, with no percent sign added here; evasionChance below
        // keeps the 0.25.
        return engine::FormatNumber(v * 100.0f);
    };
    evasionChance = LevelValue(badge_balance::kShieldOfEvasionChance, level,
                               badge_balance::kShieldOfEvasionOutOfRange);
    ContributionText(evasionChanceText, level, text0(level));
    // The preview is built at the cap too: at level 10 it looks up level 11, where the
    // out-of-range value stands ready.
    FinishBadgePanel(*badge, upgradeText, kCap, text0(engine::SaturatingAdd(level, 1)));
}

void ShieldOfEvasion::ShieldOfEvasionLevelUp() {
    BadgeLevelUp(*this, cost);
    ShieldOfEvasionLevelContribution();
}

}  // namespace game

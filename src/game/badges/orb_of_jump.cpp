/*
 * Finds how many extra jumps the badge's level gives and writes the count, the price and the next
 * count to the upgrade panel. The level is read from the Badge at each refresh, so this component
 * never changes it directly. Start loads the prices and then refreshes; a level-up calls the
 * shared purchase helper first and refreshes second.
 */
#include "game/badges/orb_of_jump.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void OrbOfJump::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText)
        .Required("extraJumpCountText", extraJumpCountText);
}

void OrbOfJump::Start() {
    CostSetUp();
    OrbOfJumpLevelContribution();
}

void OrbOfJump::CostSetUp() { cost = badge_balance::kOrbOfJumpCost; }

void OrbOfJump::OrbOfJumpLevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    const auto text0 = [this](int at) {
        const auto v = LevelValue(badge_balance::kOrbOfJumpExtraJumpCount, at,
                                  badge_balance::kOrbOfJumpOutOfRange);
        return engine::FormatNumber(v);
    };
    extraJumpCount = LevelValue(badge_balance::kOrbOfJumpExtraJumpCount, level,
                                badge_balance::kOrbOfJumpOutOfRange);
    ContributionText(extraJumpCountText, level, text0(level));
    // At level 3, the cap, the preview still looks up level 4; kCap goes along so the panel helper
    // can tell that the last level is reached.
    FinishBadgePanel(*badge, upgradeText, kCap, text0(engine::SaturatingAdd(level, 1)));
}

void OrbOfJump::OrbOfJumpLevelUp() {
    BadgeLevelUp(*this, cost);
    OrbOfJumpLevelContribution();
}

}  // namespace game

#include "game/badges/orb_of_jump.h"

#include "engine/core/number_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void OrbOfJump::Start() {
    CostSetUp();
    OrbOfJumpLevelContribution();
}

void OrbOfJump::CostSetUp() { cost = badge_balance::kOrbOfJumpCost; }

void OrbOfJump::OrbOfJumpLevelContribution() {
    if (!badge) return;
    const int level = badge->level;
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    extraJumpCount = LevelValue(badge_balance::kOrbOfJumpExtraJumpCount, level,
                                badge_balance::kOrbOfJumpOutOfRange);
    ContributionText(extraJumpCountText, level, engine::FormatNumber(extraJumpCount));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

#include "game/badges/orb_of_jump.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

// The panel texts belong to the badges screen, which is not built yet (game/unbuilt.h).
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
    extraJumpCount = LevelValue(badge_balance::kOrbOfJumpExtraJumpCount, level,
                                badge_balance::kOrbOfJumpOutOfRange);
    ContributionText(extraJumpCountText, level, engine::FormatNumber(extraJumpCount));
    FinishBadgePanel(*badge, upgradeText);
}

}  // namespace game

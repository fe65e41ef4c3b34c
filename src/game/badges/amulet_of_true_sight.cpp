/*
 * Connects a badge of a single level to the shared upgrade steps: it supplies its one price and
 * passes no text for a next value. Start and every level-up end by redrawing the panel from the
 * badge's level.
 */
#include "game/badges/amulet_of_true_sight.h"

#include <string>

#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

void AmuletOfTrueSight::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("badgesMenu", badgesMenu)
        .Required("badge", badge)
        .Required("upgradeText", upgradeText)
        .Required("upgradeCostText", upgradeCostText);
}

void AmuletOfTrueSight::Start() {
    // Comes first because the price text is read from cost.
    CostSetUp();
    AmuletOfTrueSightLevelContribution();
}

void AmuletOfTrueSight::CostSetUp() { cost = badge_balance::kAmuletOfTrueSightCost; }

void AmuletOfTrueSight::AmuletOfTrueSightLevelContribution() {
    REQUIRE_REF(badge);
    BadgeLevelPrice(*badge, upgradeCostText, cost);
    // The empty text makes the panel say that there is one rank to buy.
    FinishBadgePanel(*badge, upgradeText, kCap, std::string());
}

void AmuletOfTrueSight::AmuletOfTrueSightLevelUp() {
    BadgeLevelUp(*this, cost);
    AmuletOfTrueSightLevelContribution();
}

}  // namespace game

/*
 * Holds the three prices of one badge and the jump count computed from the level of its Badge. The
 * count must be refreshed after a level change, which Start and the level-up method do.
 */
#pragma once
// Extra jumps at run start and revives, while carried.
#include <array>

#include "engine/scene/component.h"
#include "game/badges/badge_balance.h"

namespace engine {
class UIText;
}

namespace game {

class SaveManager;
class CurrencyManager;
class UIManager;
class BadgesMenu;
class Badge;

class OrbOfJump : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    Badge* badge = nullptr;  // on the same object
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    engine::UIText* extraJumpCountText = nullptr;
    int extraJumpCount = badge_balance::kOrbOfJumpExtraJumpCount[0];
    // The size is part of the array type, so adding a fourth price to the balance table means
    // changing this 3 too, or the code does not compile.
    std::array<int, 3> cost = badge_balance::kOrbOfJumpCost;  // cost0 … cost2

    static constexpr int kCap = static_cast<int>(badge_balance::kOrbOfJumpCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void OrbOfJumpLevelContribution();
    void OrbOfJumpLevelUp();
    void CostSetUp();
};

}  // namespace game

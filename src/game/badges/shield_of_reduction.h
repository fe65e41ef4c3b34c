/*
 * Declares the component that keeps one badge's prices, current reduction and panel widgets
 * together. The prices and the reduction are initialised from the balance tables, so both are
 * readable before Start runs.
 */
#pragma once
// The fraction (0..1) removed from every hit neither absorbed nor evaded.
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

class ShieldOfReduction : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    Badge* badge = nullptr;  // on the same object
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    engine::UIText* reductionPercentageText = nullptr;
    float reductionPercentage = badge_balance::kShieldOfReductionPercentage[0];
    std::array<int, 10> cost = badge_balance::kShieldOfReductionCost;  // cost0 … cost9

    // Ten prices make this 10. The cap follows the table's length, but the size written in cost
    // must be changed with it, or the assignment no longer compiles.
    static constexpr int kCap = static_cast<int>(badge_balance::kShieldOfReductionCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void ShieldOfReductionLevelContribution();
    void ShieldOfReductionLevelUp();
    void CostSetUp();
};

}  // namespace game

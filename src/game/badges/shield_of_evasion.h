/*
 * Holds the prices of one badge and the evasion chance computed from the level of its Badge. Start
 * and the level-up method recompute the chance; a level changed elsewhere needs the contribution
 * method called again.
 */
#pragma once
// The probability (0..1) of ignoring a hit the deflection shield let through.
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

class ShieldOfEvasion : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    Badge* badge = nullptr;  // on the same object
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    engine::UIText* evasionChanceText = nullptr;
    // A fraction, not the percentage on the panel, and set from the level even when the badge is
    // not carried.
    float evasionChance = badge_balance::kShieldOfEvasionChance[0];
    std::array<int, 10> cost = badge_balance::kShieldOfEvasionCost;  // cost0 … cost9

    static constexpr int kCap = static_cast<int>(badge_balance::kShieldOfEvasionCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void ShieldOfEvasionLevelContribution();
    void ShieldOfEvasionLevelUp();
    void CostSetUp();
};

}  // namespace game

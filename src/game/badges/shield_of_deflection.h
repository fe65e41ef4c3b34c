/*
 * Holds the prices of one badge and the recharge time derived from its level. The Badge on the
 * same object owns the level, and the contribution method copies its effect into the cooldown
 * field.
 */
#pragma once
// The recharge time (seconds) of the shield that absorbs one whole hit.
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

class ShieldOfDeflection : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    Badge* badge = nullptr;  // on the same object
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    engine::UIText* shieldOfDeflectionCooldownText = nullptr;
    // Holds the level 0 time until the first refresh, never an unset value.
    float shieldOfDeflectionCooldown = badge_balance::kShieldOfDeflectionCooldown[0];
    std::array<int, 17> cost = badge_balance::kShieldOfDeflectionCost;  // cost0 … cost16

    // Taken from the price table, so 17 prices give a cap of 17 with no second number to maintain.
    static constexpr int kCap = static_cast<int>(badge_balance::kShieldOfDeflectionCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void ShieldOfDeflectionLevelContribution();
    void ShieldOfDeflectionLevelUp();
    void CostSetUp();
};

}  // namespace game

#pragma once
// No value: while carried, a falling hero stomps goblin riders and skeleton shields.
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

class BootsOfWarrior : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    Badge* badge = nullptr;  // on the same object
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    std::array<int, 1> cost = badge_balance::kBootsOfWarriorCost;  // cost0

    static constexpr int kCap = static_cast<int>(badge_balance::kBootsOfWarriorCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void BootsOfWarriorLevelContribution();
    void BootsOfWarriorLevelUp();
    void CostSetUp();
};

}  // namespace game

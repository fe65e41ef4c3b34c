#pragma once
// No value: while carried, the amulet sign glows in the run.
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

class AmuletOfTrueSight : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    Badge* badge = nullptr;  // on the same object
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    std::array<int, 1> cost = badge_balance::kAmuletOfTrueSightCost;  // cost0

    static constexpr int kCap = static_cast<int>(badge_balance::kAmuletOfTrueSightCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void AmuletOfTrueSightLevelContribution();
    void AmuletOfTrueSightLevelUp();
    void CostSetUp();
};

}  // namespace game

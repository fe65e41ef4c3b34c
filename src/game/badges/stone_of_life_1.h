#pragma once
// A second chance: the revive's health offset.
// The contribution is read from the level tables below, which hold their values from
// creation on; the start call writes them and the prices again.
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

class StoneOfLife1 : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    Badge* badge = nullptr;  // on the same object
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    engine::UIText* healthContributionText = nullptr;
    float healthContribution = badge_balance::kStoneOfLife1HealthContribution[0];
    std::array<int, 13> cost = badge_balance::kStoneOfLifeCost;  // cost0 … cost12
    std::array<float, 14> contribution =
        badge_balance::kStoneOfLife1HealthContribution;  // contribution0 … contribution13

    static constexpr int kCap = static_cast<int>(badge_balance::kStoneOfLifeCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void StoneOfLife1LevelContribution();
    void StoneOfLife1LevelUp();
    void CostSetup();
    void ContributionSetup();
};

}  // namespace game

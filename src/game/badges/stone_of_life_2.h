#pragma once
// A second chance: the revive's health offset and extra jumps.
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

class StoneOfLife2 : public engine::Component {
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
    engine::UIText* jumpContributionText = nullptr;
    float healthContribution = badge_balance::kStoneOfLife23HealthContribution[0];
    int jumpContribution = badge_balance::kStoneOfLife2JumpContribution[0];
    std::array<int, 13> cost = badge_balance::kStoneOfLifeCost;  // cost0 … cost12
    std::array<float, 14> h_contribution =
        badge_balance::kStoneOfLife23HealthContribution;  // h_contribution0 … h_contribution13
    std::array<int, 14> j_contribution =
        badge_balance::kStoneOfLife2JumpContribution;  // j_contribution0 … j_contribution13

    static constexpr int kCap = static_cast<int>(badge_balance::kStoneOfLifeCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void StoneOfLife2LevelContribution();
    void StoneOfLife2LevelUp();
    void CostSetup();
    void ContributionSetup();
};

}  // namespace game

/*
 * Holds the prices of one badge and the health bonus computed from the level of its Badge. Start
 * and each level-up refresh the bonus, which is not saved by the code here but derived again.
 */
#pragma once
// More health at run start and revives, while carried.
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

class OrbOfHealth : public engine::Component {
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
    // Depends on the level alone; whether the badge is carried is not looked at, so a reader has
    // to check that itself.
    float healthContribution = badge_balance::kOrbOfHealthContribution[0];
    std::array<int, 8> cost = badge_balance::kOrbOfHealthCost;  // cost0 … cost7

    static constexpr int kCap = static_cast<int>(badge_balance::kOrbOfHealthCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void OrbOfHealthLevelContribution();
    void OrbOfHealthLevelUp();
    void CostSetUp();
};

}  // namespace game

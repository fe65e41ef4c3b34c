#pragma once
// Health restored by every blink, up to the maximum, while carried.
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

class HealerDustOfBlink : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    Badge* badge = nullptr;  // on the same object
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    engine::UIText* healerDustOfBlinkContributionText = nullptr;
    float healerDustOfBlinkContribution = badge_balance::kHealerDustOfBlinkContribution[0];
    std::array<int, 15> cost = badge_balance::kHealerDustOfBlinkCost;  // cost0 … cost14
    std::array<float, 16> contribution =
        badge_balance::kHealerDustOfBlinkContribution;  // contribution0 … contribution15

    static constexpr int kCap = static_cast<int>(badge_balance::kHealerDustOfBlinkCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void HealerDustOfBlinkLevelContribution();
    void HealerDustOfBlinkLevelUp();
    void CostSetup();
    void ContributionSetup();
};

}  // namespace game

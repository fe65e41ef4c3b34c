/*
 * Holds the prices of one badge and the cooldown change worked out from the level of its Badge.
 * The value is a cache: it is current only after the contribution method has run for that level.
 */
#pragma once
// A shorter blink cooldown (seconds added, zero or negative), while carried.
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

class OrbOfBlink : public engine::Component {
public:
    // Scene references.
    SaveManager* saveManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    UIManager* uIManager = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    Badge* badge = nullptr;  // on the same object
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    engine::UIText* blinkCooldownContributionText = nullptr;
    // Starts at the level 0 entry, so a read before Start gets that value whatever level the badge
    // has.
    float blinkCooldownContribution = badge_balance::kOrbOfBlinkCooldownContribution[0];
    std::array<int, 8> cost = badge_balance::kOrbOfBlinkCost;  // cost0 … cost7

    // Comes out as 8, one level per price.
    static constexpr int kCap = static_cast<int>(badge_balance::kOrbOfBlinkCost.size());

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void OrbOfBlinkLevelContribution();
    void OrbOfBlinkLevelUp();
    void CostSetUp();
};

}  // namespace game

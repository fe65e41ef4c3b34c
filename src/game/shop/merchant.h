#pragma once
// The merchant menu's prices. Each time the hero meets a merchant figure in the tower, three
// prices are drawn from the current merchant range and shown, white when the run's coins cover
// the price and red when they do not. The blink offer shows the cooldown now and after the
// purchase ("14 s \u2192 13.5 s"), both in the game's one number format: a fixed "-0,5" after the
// number read as a formula, and with a decimal comma where every other number has the point.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class UIText;
}

namespace game {

class CostManager;
class PlayerStats;

class Merchant : public engine::Component {
public:
    static constexpr int kOffers = 3;

    engine::Required<PlayerStats*> playerStats{this, "playerStats"};
    engine::Required<CostManager*> costManager{this, "costManager"};
    std::array<int, kOffers> cost{};  // cost1 … cost3
    // cost1Text … cost3Text
    engine::Required<std::array<engine::UIText*, kOffers>> costText{this, "costText"};
    engine::Required<engine::UIText*> blinkCooldownText{this, "blinkCooldownText"};

    void GenerateCosts();
};

}  // namespace game

#pragma once
// The merchant menu's prices. Each time the hero meets a merchant figure in the tower, three
// prices are drawn from the current merchant range and shown, white when the run's coins cover
// the price and red when they do not.
#include <array>

#include "engine/scene/component.h"

namespace engine {
class UIText;
}

namespace game {

class CostManager;
class PlayerStats;

class Merchant : public engine::Component {
public:
    static constexpr int kOffers = 3;
    static constexpr const char* kBlinkOfferSuffix = "-0,5";

    PlayerStats* playerStats = nullptr;
    CostManager* costManager = nullptr;
    std::array<int, kOffers> cost{};                  // cost1 … cost3
    std::array<engine::UIText*, kOffers> costText{};  // cost1Text … cost3Text
    engine::UIText* blinkCooldownText = nullptr;

    void VisitReferences(engine::References& refs) override;
    void GenerateCosts();
};

}  // namespace game

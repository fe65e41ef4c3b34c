#pragma once
// The price range merchants draw from: both ends inclusive, set by the character choice.
#include "engine/scene/component.h"

namespace game {

class CostManager : public engine::Component {
public:
    // The normal range until the first character choice, so a merchant never meets an empty
    // range.
    int lowestMerchantCost = 10;
    int highestMerchantCost = 30;

    void ActivateNormalPrices() {
        lowestMerchantCost = 10;
        highestMerchantCost = 30;
    }
    // The merchant character's discount.
    void ActivateCheaperPrices() {
        lowestMerchantCost = 6;
        highestMerchantCost = 24;
    }
};

}  // namespace game

#pragma once
// The four banked balances. The component has no behaviour: whoever changes a balance writes its
// key (SaveManager's currency_energy, currency_coin, currency_crystal, currency_book) in the
// same operation, and every spending operation checks the balance first, so no operation of the
// game makes one negative. A negative value read from the store is kept as it is; it simply
// buys nothing. Every sum or difference on a balance saturates (engine/core/saturating.h), so
// no stored value, INT_MAX or INT_MIN included, can overflow.
#include "engine/scene/component.h"

namespace game {

class CurrencyManager : public engine::Component {
public:
    // First-start values until the store is loaded.
    static constexpr int kFirstStartEnergy = 50;
    static constexpr int kFirstStartCoins = 0;
    static constexpr int kFirstStartCrystal = 5;
    static constexpr int kFirstStartBook = 0;

    int energy = kFirstStartEnergy;
    int coins = kFirstStartCoins;
    int crystal = kFirstStartCrystal;
    int book = kFirstStartBook;
};

}  // namespace game

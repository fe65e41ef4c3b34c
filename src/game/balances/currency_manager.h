#pragma once
// The four banked balances. A balance changes only through Change, which writes its key
// ("Currency Energy", "Currency Coin", "Currency Crystal", "Currency Book") in the same step, so
// memory and store never disagree and no caller spells a currency key. Every spending operation
// checks the balance first, so no operation of the game makes one negative. A negative value
// read from the store is kept as it is; it simply buys nothing. Every change saturates
// (engine/core/saturating.h), so no stored value, INT_MAX or INT_MIN included, can overflow.
// The debugging modes of the save manager set the fields directly: they are meant to leave the
// store alone.
#include <array>
#include <cstddef>

#include "engine/scene/component.h"
#include "game/balances/save_keys.h"

namespace game {

enum class Currency : std::size_t { energy, coins, crystal, book, Count };

// What a run costs.
inline constexpr int kRunEnergyCost = 5;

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

    // The balance and its key, by Currency.
    struct Balance {
        int CurrencyManager::*field;
        SaveKey key;
    };
    static constexpr std::array<Balance, static_cast<std::size_t>(Currency::Count)> kBalances{{
        {&CurrencyManager::energy, SaveKey::currency_energy},
        {&CurrencyManager::coins, SaveKey::currency_coin},
        {&CurrencyManager::crystal, SaveKey::currency_crystal},
        {&CurrencyManager::book, SaveKey::currency_book},
    }};

    // Adds `amount` (a negative amount spends) and writes the balance's key.
    void Change(Currency currency, int amount);
};

}  // namespace game

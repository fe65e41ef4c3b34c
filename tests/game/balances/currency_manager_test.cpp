#include "game/balances/currency_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/memory_store.h"
#include "support/assembled_game.h"

namespace game {
namespace {

std::map<std::string, int> WithoutKey(const engine::MemoryStore& store, std::string_view key) {
    const auto all = store.Entries();
    std::map<std::string, int> entries(all.begin(), all.end());
    entries.erase(std::string(key));
    return entries;
}

// Every change of a balance writes that balance's key, and only it, in the same step.
TEST(CurrencyManagerTest, EveryChangeWritesItsOwnKeyAtOnceAndSaturates) {
    engine::MemoryStore store;
    testing_support::AssembledGame game(store);
    CurrencyManager& currency = *game.Find<CurrencyManager>("currencyManager");
    struct Case {
        Currency currency;
        int CurrencyManager::*field;
        std::string_view key;
    };
    const Case cases[] = {
        {Currency::energy, &CurrencyManager::energy, "Currency Energy"},
        {Currency::coins, &CurrencyManager::coins, "Currency Coin"},
        {Currency::crystal, &CurrencyManager::crystal, "Currency Crystal"},
        {Currency::book, &CurrencyManager::book, "Currency Book"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto before = WithoutKey(store, c.key);
        currency.*c.field = 10;
        currency.Change(c.currency, -4);
        EXPECT_EQ(currency.*c.field, 6);
        EXPECT_EQ(store.GetInt(c.key, -1), 6);
        EXPECT_EQ(WithoutKey(store, c.key), before) << "another key was written";
        currency.*c.field = INT_MAX - 1;
        currency.Change(c.currency, 5);
        EXPECT_EQ(currency.*c.field, INT_MAX);
        EXPECT_EQ(store.GetInt(c.key, -1), INT_MAX);
        currency.*c.field = INT_MIN + 1;
        currency.Change(c.currency, -5);
        EXPECT_EQ(store.GetInt(c.key, -1), INT_MIN);
    }
}

}  // namespace
}  // namespace game

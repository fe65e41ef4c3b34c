#include "game/balances/currency_manager.h"

#include "engine/core/saturating.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"

namespace game {

void CurrencyManager::Change(Currency currency, int amount) {
    const auto index = static_cast<std::size_t>(currency);
    if (index >= kBalances.size()) return;
    int& balance = this->*kBalances[index].field;
    balance = engine::SaturatingAdd(balance, amount);
    GetScene().Store().SetInt(KeyOf(kBalances[index].key), balance);
}

}  // namespace game

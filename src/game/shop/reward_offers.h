#pragma once
// The eighteen reward menus of the shop as data, by reward menu type 1 … 18 (index type − 1):
// what a confirmation takes (a price, for the three conversions; 0 for the others) and what it
// gives. Types 1 … 3 open after a watched rewarded advertisement, the others at once.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/balances/currency_manager.h"

namespace game {

struct RewardOffer {
    std::string_view menu;  // the ShopMenu field and the menu object's name
    Currency priceCurrency;
    int price;  // 0: nothing to pay
    Currency gainCurrency;
    int gain;
};

// Free: no price, in any currency.
inline constexpr Currency kNoPrice = Currency::coins;

inline constexpr int kRewardMenuTypeCount = 18;
inline constexpr int kFirstInstantRewardMenuType = 4;  // 1 … 3 wait for an advertisement

inline constexpr std::array<RewardOffer, kRewardMenuTypeCount> kRewardOffers{{
    {"freeEnergyRewardMenu", kNoPrice, 0, Currency::energy, 5},
    {"freeCoinsRewardMenu", kNoPrice, 0, Currency::coins, 100},
    {"freeCrystalRewardMenu", kNoPrice, 0, Currency::crystal, 6},
    {"convertCoinToCrystalRewardMenu", Currency::coins, 500, Currency::crystal, 30},
    {"convertCoinToEnergyRewardMenu", Currency::coins, 500, Currency::energy, 25},
    {"convertCrystalToEnergyRewardMenu", Currency::crystal, 6, Currency::energy, 5},
    {"buyEnergyPackage1Menu", kNoPrice, 0, Currency::energy, 75},
    {"buyEnergyPackage2Menu", kNoPrice, 0, Currency::energy, 253},
    {"buyEnergyPackage3Menu", kNoPrice, 0, Currency::energy, 575},
    {"buyEnergyPackage4Menu", kNoPrice, 0, Currency::energy, 1350},
    {"buyEnergyPackage5Menu", kNoPrice, 0, Currency::energy, 2583},
    {"buyEnergyPackage6Menu", kNoPrice, 0, Currency::energy, 5833},
    {"buyCrystalPackage1Menu", kNoPrice, 0, Currency::crystal, 90},
    {"buyCrystalPackage2Menu", kNoPrice, 0, Currency::crystal, 304},
    {"buyCrystalPackage3Menu", kNoPrice, 0, Currency::crystal, 690},
    {"buyCrystalPackage4Menu", kNoPrice, 0, Currency::crystal, 1620},
    {"buyCrystalPackage5Menu", kNoPrice, 0, Currency::crystal, 3100},
    {"buyCrystalPackage6Menu", kNoPrice, 0, Currency::crystal, 7000},
}};

static_assert(kRewardOffers[0].menu == "freeEnergyRewardMenu");
static_assert(kRewardOffers[5].menu == "convertCrystalToEnergyRewardMenu");
static_assert(kRewardOffers[17].menu == "buyCrystalPackage6Menu");

// Types 7 … 18: the energy and crystal packages, paid through the payment platform.
inline constexpr int kFirstPackageRewardMenuType = 7;
constexpr bool IsPackage(int type) {
    return type >= kFirstPackageRewardMenuType && type <= kRewardMenuTypeCount;
}

// The offer of a type, or null for a type outside 1 … 18.
constexpr const RewardOffer* RewardOfferOf(int type) {
    if (type < 1 || type > kRewardMenuTypeCount) return nullptr;
    return &kRewardOffers[static_cast<std::size_t>(type - 1)];
}

}  // namespace game

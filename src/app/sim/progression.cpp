#include "app/sim/progression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "app/sim/json_text.h"
#include "game/badges/badge_balance.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/progression/character_menu.h"
#include "game/shop/reward_offers.h"
#include "game/shop/shop_menu.h"

namespace app::sim {

namespace {

constexpr const game::RewardOffer& kFreeCrystal = game::kRewardOffers[2];
constexpr const game::RewardOffer& kCoinsToCrystal = game::kRewardOffers[3];
constexpr const game::RewardOffer& kCoinsToEnergy = game::kRewardOffers[4];
static_assert(kFreeCrystal.menu == "freeCrystalRewardMenu");
static_assert(kCoinsToCrystal.menu == "convertCoinToCrystalRewardMenu");
static_assert(kCoinsToEnergy.menu == "convertCoinToEnergyRewardMenu");
constexpr int kRunsADay = game::ShopMenu::kFreeEnergyPackage / game::kRunEnergyCost;
constexpr int kMostRuns = 100000;

struct Player {
    std::string_view name;
    int advertisementCrystal;  // crystal added to every run's takings
};
constexpr std::array<Player, 2> kPlayers{{
    {"no advertisement", 0},
    {"one advertisement a run", kFreeCrystal.gain},
}};

struct Price {
    std::string kind;
    std::string name;
    int crystal;
};

std::vector<Price> Prices() {
    std::vector<Price> prices;
    for (std::size_t i = 1; i < game::kCharacters.size(); ++i)
        prices.push_back(
            {"character", std::string(game::kCharacters[i].name), game::kCharacters[i].price});
    for (std::size_t i = 0; i < game::kBadgeSlotPrice.size(); ++i)
        prices.push_back({"slot", "SLOT " + std::to_string(i + 1), game::kBadgeSlotPrice[i]});
    for (const auto& row : game::badge_balance::kBadges)
        prices.push_back({"badge", std::string(row.name), row.cost[0]});
    return prices;
}

std::vector<Price> Milestones() {
    int cheapestCharacter = game::kCharacters[1].price;
    int allCharacters = 0;
    for (std::size_t i = 1; i < game::kCharacters.size(); ++i) {
        cheapestCharacter = std::min(cheapestCharacter, game::kCharacters[i].price);
        allCharacters += game::kCharacters[i].price;
    }
    int cheapestBadge = game::badge_balance::kBadges[0].cost[0];
    int everyBadge = 0;
    for (const auto& row : game::badge_balance::kBadges) {
        cheapestBadge = std::min(cheapestBadge, row.cost[0]);
        everyBadge += row.cost[0];
    }
    int allSlots = 0;
    for (int price : game::kBadgeSlotPrice) allSlots += price;
    return {
        {"milestone", "a first character", cheapestCharacter},
        {"milestone", "slot 1 and a first badge", game::kBadgeSlotPrice[0] + cheapestBadge},
        {"milestone", "all six characters", allCharacters},
        {"milestone", "the three slots", allSlots},
        {"milestone", "the first level of every badge", everyBadge},
    };
}

std::string RunsText(const std::optional<int>& runs) {
    return runs ? std::to_string(*runs) : "null";
}

void WriteItems(std::ostream& out, std::string_view member, const std::vector<Price>& items,
                const Takings& takings) {
    out << "  " << Quoted(member) << ": [";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Price& p = items[i];
        std::string runs;
        std::string days;
        for (const Player& player : kPlayers) {
            const std::optional<int> n = RunsToAfford(
                p.crystal,
                {takings.crystalPerRun + player.advertisementCrystal, takings.coinsPerRun});
            runs += (runs.empty() ? "" : ", ") + RunsText(n);
            days += (days.empty() ? "" : ", ") + (n ? std::to_string(DaysFor(*n)) : "null");
        }
        out << (i == 0 ? "\n" : ",\n") << "    {\"kind\": " << Quoted(p.kind)
            << ", \"name\": " << Quoted(p.name) << ", \"crystal\": " << p.crystal << ", \"runs\": ["
            << runs << "], \"days\": [" << days << "]}";
    }
    out << "\n  ],\n";
}

}  // namespace

std::optional<int> RunsToAfford(int price, const Takings& takings) {
    const int start = game::CurrencyManager::kFirstStartCrystal;
    for (int runs = 0; runs <= kMostRuns; ++runs) {
        const double conversions = std::floor(takings.coinsPerRun * runs / kCoinsToCrystal.price);
        if (start + takings.crystalPerRun * runs + conversions * kCoinsToCrystal.gain >= price)
            return runs;
        if (takings.crystalPerRun <= 0.0 && takings.coinsPerRun <= 0.0) break;
    }
    return std::nullopt;
}

int DaysFor(int runs) { return runs <= 0 ? 0 : (runs + kRunsADay - 1) / kRunsADay; }

void WriteProgressionJson(std::ostream& out, const Takings& takings) {
    const double coinsForARunsEnergy =
        static_cast<double>(game::kRunEnergyCost) * kCoinsToEnergy.price / kCoinsToEnergy.gain;
    out << "  \"energy\": {\"run\": " << game::kRunEnergyCost
        << ", \"daily_free\": " << game::ShopMenu::kFreeEnergyPackage
        << ", \"runs_a_day\": " << kRunsADay
        << ", \"advertisement\": " << game::kRewardOffers[0].gain
        << ", \"coins_for_a_runs_energy\": " << Number(coinsForARunsEnergy)
        << ", \"share_of_a_runs_energy_its_coins_buy\": "
        << Number(takings.coinsPerRun / coinsForARunsEnergy) << "},\n";
    out << "  \"players\": [";
    for (std::size_t i = 0; i < kPlayers.size(); ++i)
        out << (i == 0 ? "" : ", ") << Quoted(kPlayers[i].name);
    out << "],\n";
    out << "  \"advertisement_crystal\": " << kFreeCrystal.gain << ",\n";
    WriteItems(out, "prices", Prices(), takings);
    WriteItems(out, "milestones", Milestones(), takings);
}

}  // namespace app::sim

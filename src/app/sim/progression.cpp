#include "app/sim/progression.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/json_text.h"
#include "engine/store/memory_store.h"
#include "game/badges/badge_balance.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/balances/save_keys.h"
#include "game/progression/character_menu.h"
#include "game/progression/run_earnings.h"
#include "game/progression/run_tally.h"
#include "game/progression/save_manager.h"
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
// The career's clock: noon UTC of the first day of 2027, a day later every kRunsADay runs.
constexpr int64_t kFirstDayNoon = 1798761600 + 12 * 3600;
// The career never reads the story, so its feat never counts: no fragments to read.
constexpr int kFragmentsRead = 0;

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

std::string Or(const std::optional<int>& n, int times = 1) {
    return n ? std::to_string(*n * times) : "null";
}

void WriteItems(std::ostream& out, std::string_view member, const std::vector<Price>& items,
                const std::array<std::vector<double>, kPlayers.size()>& careers) {
    out << "  " << Quoted(member) << ": [";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Price& p = items[i];
        std::string runs;
        std::string days;
        std::string energy;
        for (const std::vector<double>& career : careers) {
            const std::optional<int> n = RunsToAfford(p.crystal, career);
            const std::string sep = runs.empty() ? "" : ", ";
            runs += sep + Or(n);
            days += sep + (n ? std::to_string(DaysFor(*n)) : "null");
            energy += sep + Or(n, game::kRunEnergyCost);
        }
        out << (i == 0 ? "\n" : ",\n") << "    {\"kind\": " << Quoted(p.kind)
            << ", \"name\": " << Quoted(p.name) << ", \"crystal\": " << p.crystal << ", \"runs\": ["
            << runs << "], \"days\": [" << days << "], \"energy\": [" << energy << "]}";
    }
    out << "\n  ],\n";
}

}  // namespace

std::vector<double> CareerCrystal(const std::vector<bots::RunResult>& runs,
                                  int advertisementCrystal, int careerRuns) {
    std::vector<const bots::RunResult*> played;
    for (const bots::RunResult& r : runs)
        if (r.started) played.push_back(&r);
    double crystal = game::CurrencyManager::kFirstStartCrystal;
    std::vector<double> career{crystal};
    if (played.empty()) return career;
    engine::MemoryStore store;
    int coins = 0;
    for (int n = 1; n <= careerRuns; ++n) {
        const bots::RunResult& r = *played[static_cast<std::size_t>(n - 1) % played.size()];
        game::RunTally tally;
        tally.chests = r.chests;
        tally.merchants = r.merchants;
        tally.stomps = r.stomps;
        tally.revives = r.revives;
        tally.cleanFloors = r.cleanFloors;
        const int64_t now = kFirstDayNoon + int64_t{(n - 1) / kRunsADay} * game::kSecondsADay;
        const game::RunEarnings earnings =
            game::EarningsOfRun(store, r.floors, r.score, tally, now, kFragmentsRead);
        game::StoreEarnings(store, earnings);
        // The records the banking raises beside the earnings.
        store.SetInt(game::kBestFloorKey, std::max(store.GetInt(game::kBestFloorKey, 0), r.floors));
        store.SetInt(game::SaveManager::highScore,
                     std::max(store.GetInt(game::SaveManager::highScore, 0), r.score));
        crystal += r.crystal + earnings.crystal + advertisementCrystal;
        coins += r.coins;
        const int conversions = coins / kCoinsToCrystal.price;
        coins -= conversions * kCoinsToCrystal.price;
        crystal += conversions * kCoinsToCrystal.gain;
        career.push_back(crystal);
    }
    return career;
}

std::optional<int> RunsToAfford(int price, const std::vector<double>& career) {
    const auto it = std::find_if(career.begin(), career.end(),
                                 [price](double crystal) { return crystal >= price; });
    if (it == career.end()) return std::nullopt;
    return static_cast<int>(it - career.begin());
}

int DaysFor(int runs) { return runs <= 0 ? 0 : (runs + kRunsADay - 1) / kRunsADay; }

void WriteProgressionJson(std::ostream& out, const std::vector<bots::RunResult>& runs) {
    double coins = 0.0;
    int started = 0;
    for (const bots::RunResult& r : runs) {
        if (!r.started) continue;
        coins += r.coins;
        ++started;
    }
    const double coinsPerRun = started > 0 ? coins / started : 0.0;
    const double coinsForARunsEnergy =
        static_cast<double>(game::kRunEnergyCost) * kCoinsToEnergy.price / kCoinsToEnergy.gain;
    out << "  \"energy\": {\"run\": " << game::kRunEnergyCost
        << ", \"daily_free\": " << game::ShopMenu::kFreeEnergyPackage
        << ", \"energy_per_day\": " << game::ShopMenu::kFreeEnergyPackage
        << ", \"runs_a_day\": " << kRunsADay
        << ", \"advertisement\": " << game::kRewardOffers[0].gain
        << ", \"coins_for_a_runs_energy\": " << Number(coinsForARunsEnergy)
        << ", \"share_of_a_runs_energy_its_coins_buy\": "
        << Number(coinsPerRun / coinsForARunsEnergy) << "},\n";
    out << "  \"players\": [";
    for (std::size_t i = 0; i < kPlayers.size(); ++i)
        out << (i == 0 ? "" : ", ") << Quoted(kPlayers[i].name);
    out << "],\n";
    out << "  \"advertisement_crystal\": " << kFreeCrystal.gain << ",\n";
    std::array<std::vector<double>, kPlayers.size()> careers;
    for (std::size_t i = 0; i < kPlayers.size(); ++i)
        careers[i] = CareerCrystal(runs, kPlayers[i].advertisementCrystal);
    WriteItems(out, "prices", Prices(), careers);
    WriteItems(out, "milestones", Milestones(), careers);
}

}  // namespace app::sim

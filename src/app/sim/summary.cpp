#include "app/sim/summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>

#include "game/badges/badge_balance.h"
#include "game/balances/currency_manager.h"
#include "game/progression/character_menu.h"
#include "game/shell/ui_manager.h"
#include "game/shop/reward_offers.h"

namespace app::sim {

namespace {

namespace balance = game::badge_balance;

struct Price {
    std::string_view name;
    int crystal;
};

// The first level of every badge, in the badges menu's order.
constexpr std::array<Price, 12> kBadgePrices{{
    {"Orb of Jump", balance::kOrbOfJumpCost[0]},
    {"Orb of Blink", balance::kOrbOfBlinkCost[0]},
    {"Orb of Health", balance::kOrbOfHealthCost[0]},
    {"Boots of Warrior", balance::kBootsOfWarriorCost[0]},
    {"Amulet of True Sight", balance::kAmuletOfTrueSightCost[0]},
    {"Shield of Deflection", balance::kShieldOfDeflectionCost[0]},
    {"Shield of Evasion", balance::kShieldOfEvasionCost[0]},
    {"Shield of Reduction", balance::kShieldOfReductionCost[0]},
    {"Healer Dust of Blink", balance::kHealerDustOfBlinkCost[0]},
    {"Stone of Life Health", balance::kStoneOfLifeCost[0]},
    {"Stone of Life Jump", balance::kStoneOfLifeCost[0]},
    {"Stone of Life Blink", balance::kStoneOfLifeCost[0]},
}};

// JSON text of a string we wrote ourselves (names of the game: no control characters).
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

template <class Field>
std::vector<double> Column(const std::vector<bots::RunResult>& runs, Field field) {
    std::vector<double> values;
    for (const bots::RunResult& r : runs) values.push_back(static_cast<double>(r.*field));
    return values;
}

void WriteSpread(std::ostream& out, std::string_view name, const Spread& s) {
    out << "  " << Quoted(name) << ": {\"q1\": " << Number(s.q1)
        << ", \"median\": " << Number(s.median) << ", \"q3\": " << Number(s.q3)
        << ", \"mean\": " << Number(s.mean) << ", \"max\": " << Number(s.max) << "},\n";
}

void WriteCounts(std::ostream& out, const std::map<std::string, int>& counts) {
    out << "{";
    bool first = true;
    for (const auto& [name, count] : counts) {
        out << (first ? "" : ", ") << Quoted(name) << ": " << count;
        first = false;
    }
    out << "}";
}

std::string MainOf(const std::map<std::string, int>& counts) {
    std::string best;
    int most = -1;
    for (const auto& [name, count] : counts) {
        if (count > most) {
            most = count;
            best = name;
        }
    }
    return best;
}

// Crystal comes from runs and from the shop's conversion of banked coins; a run's energy is
// bought with coins the same way.
constexpr const game::RewardOffer& kCoinsToCrystal = game::kRewardOffers[3];
constexpr const game::RewardOffer& kCoinsToEnergy = game::kRewardOffers[4];
static_assert(kCoinsToCrystal.menu == "convertCoinToCrystalRewardMenu");
static_assert(kCoinsToEnergy.menu == "convertCoinToEnergyRewardMenu");
constexpr int kMostRuns = 100000;

// Runs of mean takings from the first-start balance until `price` crystal is in hand, the coins
// converted whenever enough are banked; null when no number of runs gets there.
std::string RunsToAfford(int price, double crystalPerRun, double coinsPerRun) {
    const int start = game::CurrencyManager::kFirstStartCrystal;
    for (int runs = 0; runs <= kMostRuns; ++runs) {
        const double conversions = std::floor(coinsPerRun * runs / kCoinsToCrystal.price);
        if (start + crystalPerRun * runs + conversions * kCoinsToCrystal.gain >= price)
            return std::to_string(runs);
        if (crystalPerRun <= 0.0 && coinsPerRun <= 0.0) break;
    }
    return "null";
}

void WritePrices(std::ostream& out, double crystalPerRun, double coinsPerRun) {
    const double coinsPerRunsEnergy =
        static_cast<double>(game::kRunEnergyCost) * kCoinsToEnergy.price / kCoinsToEnergy.gain;
    out << "  \"first_start_crystal\": " << game::CurrencyManager::kFirstStartCrystal << ",\n";
    out << "  \"crystal_per_run\": " << Number(crystalPerRun) << ",\n";
    out << "  \"coins_per_run\": " << Number(coinsPerRun) << ",\n";
    out << "  \"coins_for_a_runs_energy\": " << Number(coinsPerRunsEnergy) << ",\n";
    out << "  \"characters\": [";
    for (size_t i = 1; i < game::kCharacters.size(); ++i) {
        const auto& c = game::kCharacters[i];
        out << (i == 1 ? "\n" : ",\n") << "    {\"name\": " << Quoted(c.name)
            << ", \"crystal\": " << c.price
            << ", \"runs_to_afford\": " << RunsToAfford(c.price, crystalPerRun, coinsPerRun) << "}";
    }
    out << "\n  ],\n  \"badges\": [";
    for (size_t i = 0; i < kBadgePrices.size(); ++i) {
        const Price& b = kBadgePrices[i];
        out << (i == 0 ? "\n" : ",\n") << "    {\"name\": " << Quoted(b.name)
            << ", \"crystal\": " << b.crystal
            << ", \"runs_to_afford\": " << RunsToAfford(b.crystal, crystalPerRun, coinsPerRun)
            << "}";
    }
    out << "\n  ],\n";
}

}  // namespace

Spread SpreadOf(std::vector<double> values) {
    Spread s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) {
        const double position = q * static_cast<double>(values.size() - 1);
        const auto low = static_cast<size_t>(std::floor(position));
        const size_t high = std::min(low + 1, values.size() - 1);
        const double t = position - static_cast<double>(low);
        return values[low] + t * (values[high] - values[low]);
    };
    s.q1 = at(0.25);
    s.median = at(0.5);
    s.q3 = at(0.75);
    double sum = 0.0;
    for (double v : values) sum += v;
    s.mean = sum / static_cast<double>(values.size());
    s.max = values.back();
    return s;
}

int RegionOfFloor(int floor) { return floor <= 0 ? 1 : (floor - 1) / 10 + 1; }

void WriteSummaryJson(std::ostream& out, const std::vector<bots::RunResult>& runs,
                      const std::optional<Speed>& speed) {
    using R = bots::RunResult;
    std::map<std::string, int> causes;
    std::map<int, std::map<std::string, int>> byRegion;
    int cut = 0;
    uint64_t firstSeed = runs.empty() ? 0 : runs.front().seed;
    uint64_t lastSeed = firstSeed;
    double gameSeconds = 0.0;
    for (const R& r : runs) {
        ++causes[r.causeOfDeath];
        ++byRegion[RegionOfFloor(r.floors)][r.causeOfDeath];
        cut += r.cut ? 1 : 0;
        firstSeed = std::min(firstSeed, r.seed);
        lastSeed = std::max(lastSeed, r.seed);
        gameSeconds += r.timeAlive;
    }
    const double n = std::max<double>(1.0, static_cast<double>(runs.size()));
    const Spread crystal = SpreadOf(Column(runs, &R::crystal));
    const Spread coins = SpreadOf(Column(runs, &R::coins));

    out << "{\n";
    out << "  \"runs\": " << runs.size() << ",\n";
    out << "  \"bot\": " << Quoted(runs.empty() ? "" : runs.front().bot) << ",\n";
    out << "  \"character\": " << (runs.empty() ? 1 : runs.front().character) << ",\n";
    out << "  \"seeds\": [" << firstSeed << ", " << lastSeed << "],\n";
    out << "  \"cut\": " << cut << ",\n";
    out << "  \"cut_rate\": " << Number(cut / n) << ",\n";
    WriteSpread(out, "floors", SpreadOf(Column(runs, &R::floors)));
    WriteSpread(out, "score", SpreadOf(Column(runs, &R::score)));
    WriteSpread(out, "time_alive", SpreadOf(Column(runs, &R::timeAlive)));
    WriteSpread(out, "coins", coins);
    WriteSpread(out, "crystal", crystal);
    WriteSpread(out, "books", SpreadOf(Column(runs, &R::books)));
    out << "  \"chests_per_run\": " << Number(SpreadOf(Column(runs, &R::chests)).mean) << ",\n";
    out << "  \"merchants_per_run\": " << Number(SpreadOf(Column(runs, &R::merchants)).mean)
        << ",\n";
    out << "  \"causes_of_death\": ";
    WriteCounts(out, causes);
    out << ",\n  \"causes_by_region\": {";
    bool first = true;
    for (const auto& [region, counts] : byRegion) {
        out << (first ? "\n" : ",\n") << "    \"" << region << "\": ";
        WriteCounts(out, counts);
        first = false;
    }
    out << "\n  },\n  \"main_killer_by_region\": {";
    first = true;
    for (const auto& [region, counts] : byRegion) {
        out << (first ? "" : ", ") << "\"" << region << "\": " << Quoted(MainOf(counts));
        first = false;
    }
    out << "},\n";
    WritePrices(out, crystal.mean, coins.mean);
    out << "  \"game_seconds\": " << Number(gameSeconds);
    if (speed) {
        out << ",\n  \"wall_seconds\": " << Number(speed->wallSeconds) << ",\n";
        out << "  \"threads\": " << speed->threads << ",\n";
        out << "  \"game_seconds_per_wall_second\": "
            << Number(speed->wallSeconds > 0.0 ? gameSeconds / speed->wallSeconds : 0.0);
    }
    out << "\n}\n";
}

}  // namespace app::sim

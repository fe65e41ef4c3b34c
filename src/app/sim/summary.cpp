#include "app/sim/summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>

#include "app/json_text.h"
#include "app/sim/progression.h"
#include "game/balances/currency_manager.h"

namespace app::sim {

namespace {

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
        // The map goes by name and only a higher count replaces the best, so on a tie the first
        // name in order wins: Arrow 3 and Slime 3 give Arrow.
        if (count > most) {
            most = count;
            best = name;
        }
    }
    return best;
}

}  // namespace

// Takes a copy because it sorts. A quartile between two values is interpolated: for 1, 2, 3, 10
// the position of q1 is 0.25 * 3 = 0.75, giving 1 + 0.75 * (2 - 1) = 1.75; the median is 2.5 and
// q3 is 4.75.
Spread SpreadOf(std::vector<double> values) {
    Spread s;
    // With no values size() - 1 would wrap round, so the default Spread goes back instead.
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) {
        const double position = q * static_cast<double>(values.size() - 1);
        const auto low = static_cast<size_t>(std::floor(position));
        // A single value has no upper neighbour, so it serves as both ends.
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

// Ten floors a region: 1 to 10 give 1, 11 to 20 give 2. The integer division needs the - 1, or
// floor 10 would already fall in region 2.
int RegionOfFloor(int floor) { return floor <= 0 ? 1 : (floor - 1) / 10 + 1; }

void WriteSummaryJson(std::ostream& out, const std::vector<bots::RunResult>& runs,
                      const std::optional<Speed>& speed) {
    using R = bots::RunResult;
    std::map<std::string, int> causes;
    std::map<int, std::map<std::string, int>> byRegion;
    int cut = 0;
    int met = 0;
    uint64_t firstSeed = runs.empty() ? 0 : runs.front().seed;
    uint64_t lastSeed = firstSeed;
    double gameSeconds = 0.0;
    for (const R& r : runs) {
        ++causes[r.causeOfDeath];
        ++byRegion[RegionOfFloor(r.floors)][r.causeOfDeath];
        cut += r.cut ? 1 : 0;
        met += r.chests + r.merchants > 0 ? 1 : 0;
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
    out << "  \"met_a_chest_or_merchant\": " << Number(met / n) << ",\n";
    out << "  \"causes_of_death\": ";
    WriteCounts(out, causes);
    const std::string mainCause = MainOf(causes);
    out << ",\n  \"main_cause\": " << Quoted(mainCause) << ",\n";
    out << "  \"main_cause_share\": " << Number(runs.empty() ? 0.0 : causes[mainCause] / n);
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
    out << "  \"first_start_crystal\": " << game::CurrencyManager::kFirstStartCrystal << ",\n";
    out << "  \"crystal_per_run\": " << Number(crystal.mean) << ",\n";
    out << "  \"coins_per_run\": " << Number(coins.mean) << ",\n";
    WriteProgressionJson(out, runs);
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

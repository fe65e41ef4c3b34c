// The balance guard: a short seeded sweep of the greedy bot with the base knight, whose depth and
// length of run must stay inside committed bands. A change that makes the game easier or harder
// in a way a player would notice fails here, and moving a band is then a decision written down
// beside it, not an accident.
//
// What is guarded, and why. The floor reached is coarse: most runs end in region 2, and its
// quartiles move a whole floor at a time, so a guard on the median floor alone let the drain be
// 31 % lower or 46 % higher. The seconds a run lasts answer every change of health, damage or
// speed continuously. So the guard holds the quartiles of both, and the mean of the seconds.
//
// How the bands were chosen (docs/balance/, `tools/balance_sweep.sh` for the long sweep). Eight
// disjoint sets of 128 seeds (1 … 1024) gave floor quartiles 11, 12 and 13 or 14 in every set,
// median seconds from 25.0 to 29.9 and mean seconds from 25.7 to 30.0: that is the spread a
// harmless change (a decoration drawing one more number) may bring, and the bands hold it. The
// drain scaled on seeds 1 … 128: × 0.7 gives median floor 13, median 31.6 s, mean 32.3 s; × 1.2
// mean 24.6 s; × 1.3 median and mean 23.5 s; × 1.46 median floor 11. Each of those leaves a band
// (× 0.8, mean 29.8 s, stays inside: the seed-to-seed spread of 128 runs is that wide). 128 runs
// keep the guard to seconds; the 2000-run sweep in tools/ tells ±10 % apart.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/sim/progression.h"
#include "app/sim/summary.h"
#include "app/sim/sweep.h"

namespace bots {
namespace {

constexpr int kRuns = 128;

struct Band {
    const char* what;
    double app::sim::Spread::*statistic;
    double low;
    double high;
};

constexpr Band kFloorBands[] = {
    {"first quartile of the floor reached", &app::sim::Spread::q1, 10.0, 12.0},
    {"median floor reached", &app::sim::Spread::median, 12.0, 12.0},
    {"third quartile of the floor reached", &app::sim::Spread::q3, 13.0, 14.0},
};
constexpr Band kSecondsBands[] = {
    {"first quartile of the seconds a run lasts", &app::sim::Spread::q1, 16.5, 24.0},
    {"median seconds a run lasts", &app::sim::Spread::median, 24.0, 30.5},
    {"third quartile of the seconds a run lasts", &app::sim::Spread::q3, 30.5, 37.5},
    {"mean seconds a run lasts", &app::sim::Spread::mean, 25.0, 30.5},
};

void ExpectInside(const app::sim::Spread& spread, const Band& band) {
    const double value = spread.*band.statistic;
    EXPECT_GE(value, band.low) << "the game got harder: the " << band.what << " is " << value;
    EXPECT_LE(value, band.high) << "the game got easier: the " << band.what << " is " << value;
}

// The sweep both guards read, played once.
const std::vector<RunResult>& GuardRuns() {
    static const std::vector<RunResult> runs = app::sim::Sweep(
        {.run = {.bot = "greedy", .character = 1}, .firstSeed = 1, .runs = kRuns, .jobs = 0});
    return runs;
}

TEST(BalanceGuardTest, TheGreedyKnightsDepthAndRunLengthStayInTheCommittedBands) {
    const std::vector<RunResult>& runs = GuardRuns();
    std::vector<double> floors;
    std::vector<double> seconds;
    int cut = 0;
    for (const RunResult& r : runs) {
        ASSERT_TRUE(r.started);
        floors.push_back(r.floors);
        seconds.push_back(r.timeAlive);
        cut += r.cut ? 1 : 0;
    }
    const app::sim::Spread depth = app::sim::SpreadOf(floors);
    const app::sim::Spread length = app::sim::SpreadOf(seconds);
    for (const Band& band : kFloorBands) ExpectInside(depth, band);
    for (const Band& band : kSecondsBands) ExpectInside(length, band);
    EXPECT_LE(cut, kRuns / 20) << "more runs than before never end";
}

// What a player who buys nothing and watches no advertisement can afford, by runs, as the
// report counts it (app/sim/progression.h): the aims of the game's economy, with the figures of
// the 2000-run report beside them (7, 25 and 361 runs). Play earning less (a feat, the day's
// bonus or a region paying less, fewer coins) moves a milestone past its aim.
TEST(BalanceGuardTest, APlayerWhoPaysNothingAffordsTheMilestonesWithinTheirAims) {
    struct Aim {
        const char* what;
        int crystal;
        int runs;
    };
    const std::vector<double> career = app::sim::CareerCrystal(GuardRuns(), 0, 1000);
    for (const Aim& aim :
         {Aim{"the first character", 50, 15}, Aim{"slot 1 and a first badge", 100 + 100, 40},
          Aim{"all six characters", 50 + 100 + 200 + 350 + 600, 400}}) {
        const std::optional<int> runs = app::sim::RunsToAfford(aim.crystal, career);
        ASSERT_TRUE(runs.has_value()) << aim.what;
        EXPECT_LE(*runs, aim.runs) << aim.what << " takes " << *runs << " runs";
    }
}

}  // namespace
}  // namespace bots

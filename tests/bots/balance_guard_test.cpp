// The balance guard: a short seeded sweep of the greedy bot with the base knight, whose depth and
// length of run must stay inside committed bands. A change that makes the game easier or harder
// in a way a player would notice fails here, and moving a band is then a decision written down
// beside it, not an accident.
//
// What is guarded, and why. The floor reached is coarse: its quartiles move a whole floor at a
// time, so a guard on the floors alone lets the drain move by a third. The seconds a run lasts
// answer every change of health, damage or speed continuously. So the guard holds the quartiles
// of both, and the mean of the seconds.
//
// How the bands were chosen (docs/balance/, `tools/balance_sweep.sh` for the long sweep). The
// bands are narrow on purpose. On these 128 seeds the game as it is gives floor quartiles 14, 18
// and 24 and seconds 33.1, 49.9, 81.1 (mean 63.2); the drain × 0.85 gives median floor 19, median
// 57.8 s, third quartile 88.7 s, mean 68.5 s; × 1.15 median floor 17, median 45.5 s, third
// quartile 75.4 s, mean 56.1 s. Each leaves several bands, as a player would notice either. The
// price is that a change which only reshuffles the random draws moves these 128 runs as much:
// fifteen disjoint sets of 128 seeds (1 … 1920) gave median floors 18 to 22 and mean seconds 63.2
// to 77.1. Such a change is judged by the 2000-run sweep in tools/, whose bands hold that spread,
// and the figures here are then taken anew from its seeds 1 … 128 and written in the commit.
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
    {"first quartile of the floor reached", &app::sim::Spread::q1, 13.5, 14.5},
    {"median floor reached", &app::sim::Spread::median, 18.0, 18.0},
    {"third quartile of the floor reached", &app::sim::Spread::q3, 23.5, 24.5},
};
constexpr Band kSecondsBands[] = {
    {"first quartile of the seconds a run lasts", &app::sim::Spread::q1, 32.0, 35.0},
    {"median seconds a run lasts", &app::sim::Spread::median, 47.5, 53.5},
    {"third quartile of the seconds a run lasts", &app::sim::Spread::q3, 78.0, 85.0},
    {"mean seconds a run lasts", &app::sim::Spread::mean, 59.5, 66.5},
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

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
// disjoint sets of 128 seeds (1 … 1024) gave floor quartiles 11, 12 and 13 in every set, median
// seconds from 22.6 to 25.0 and mean seconds from 22.6 to 25.6: that is the spread a harmless
// change (a decoration drawing one more number) may bring, and the bands hold it with room. The
// drain scaled on seeds 1 … 128: × 0.7 gives floor q3 14, median 26.8 s, mean 28.1 s; × 0.8 floor
// q3 14, mean 26.5 s; × 1.2 mean 22.0 s; × 1.3 median 21.2 s, mean 21.1 s; × 1.46 median floor
// 11. Each of those but × 1.2 leaves a band. 128 runs keep the guard to seconds; the 2000-run
// sweep in tools/ tells ±10 % apart.
#include <gtest/gtest.h>

#include <vector>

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
    {"third quartile of the floor reached", &app::sim::Spread::q3, 13.0, 13.0},
};
constexpr Band kSecondsBands[] = {
    {"first quartile of the seconds a run lasts", &app::sim::Spread::q1, 15.0, 21.5},
    {"median seconds a run lasts", &app::sim::Spread::median, 21.5, 25.5},
    {"third quartile of the seconds a run lasts", &app::sim::Spread::q3, 26.0, 32.0},
    {"mean seconds a run lasts", &app::sim::Spread::mean, 21.7, 26.1},
};

void ExpectInside(const app::sim::Spread& spread, const Band& band) {
    const double value = spread.*band.statistic;
    EXPECT_GE(value, band.low) << "the game got harder: the " << band.what << " is " << value;
    EXPECT_LE(value, band.high) << "the game got easier: the " << band.what << " is " << value;
}

TEST(BalanceGuardTest, TheGreedyKnightsDepthAndRunLengthStayInTheCommittedBands) {
    const std::vector<RunResult> runs = app::sim::Sweep(
        {.run = {.bot = "greedy", .character = 1}, .firstSeed = 1, .runs = kRuns, .jobs = 0});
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

}  // namespace
}  // namespace bots

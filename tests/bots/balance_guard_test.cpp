// The balance guard: a short seeded sweep of the greedy bot with the base knight, whose median
// depth must stay inside a committed band. A change that makes the game far easier or harder
// fails here, and moving the band is then a decision written down beside it, not an accident.
//
// How the band was chosen. When this test was written the sweep below (seeds 1 … 128, 900 s
// limit) gave a median of 12 floors (quartiles 11 and 12.25), and the 2000-run report in
// docs/balance/ gave 12 as well: the runs end in region 2, the first one two rooms wide. The
// band is that median ± 3 floors, about a quarter. It leaves room for small changes (a bot
// tweak, a new decoration) that move the median a floor, and catches what a player would notice:
// the tower opening up past region 2 (15+), or runs no longer reaching the first rest floor
// (below 9).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/sim/summary.h"
#include "app/sim/sweep.h"

namespace bots {
namespace {

constexpr int kRuns = 128;
constexpr double kLowestMedianFloor = 9.0;
constexpr double kHighestMedianFloor = 15.0;

TEST(BalanceGuardTest, TheGreedyKnightsMedianDepthStaysInTheCommittedBand) {
    const std::vector<RunResult> runs = app::sim::Sweep(
        {.run = {.bot = "greedy", .character = 1}, .firstSeed = 1, .runs = kRuns, .jobs = 0});
    std::vector<double> floors;
    int cut = 0;
    for (const RunResult& r : runs) {
        ASSERT_TRUE(r.started);
        floors.push_back(r.floors);
        cut += r.cut ? 1 : 0;
    }
    const app::sim::Spread depth = app::sim::SpreadOf(floors);
    EXPECT_GE(depth.median, kLowestMedianFloor)
        << "the game got much harder (quartiles " << depth.q1 << " and " << depth.q3 << ")";
    EXPECT_LE(depth.median, kHighestMedianFloor)
        << "the game got much easier (quartiles " << depth.q1 << " and " << depth.q3 << ")";
    EXPECT_LE(cut, kRuns / 20) << "more runs than before never end";
}

}  // namespace
}  // namespace bots

// The balance guard: a short seeded sweep of the greedy bot with the base knight, whose median
// depth must stay inside a committed band. A change that makes the game far easier or harder
// fails here, and moving the band is then a decision written down beside it, not an accident.
//
// How the band was chosen. The sweep below (seeds 1 … 128, 900 s limit) gave a median of 12
// floors before the enemies came into the tower, and 9 (quartiles 6 and 11) with them, the value
// the band is set around; the 2000-run report in docs/balance/ gave 9 too. The band is that
// median ± 3 floors: about six times the spread a median of 128 runs has from seed to seed, so a
// bot tweak or a new decoration passes, while what a player would notice fails: runs that no
// longer leave the first floors (below 6), or most runs going on deep into region 2 (above 12).
// Since the tower's traps were mended (refill pads a slimed hop leaves, block tops that keep both
// jumps, no thorn under the opening drop) the median is 11, here and over the 2000 runs of the
// report: the runs now die on the first floor of region 2 rather than before it. The band stays,
// because its top still means what it says; a further easing of region 1 shows here first.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/sim/summary.h"
#include "app/sim/sweep.h"

namespace bots {
namespace {

constexpr int kRuns = 128;
constexpr double kLowestMedianFloor = 6.0;
constexpr double kHighestMedianFloor = 12.0;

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

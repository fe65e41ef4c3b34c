#pragma once
// summary.json: what a sweep says in numbers. Quartiles of depth, score, time alive and the
// run's takings; the share of runs cut at the time limit and of runs that met a chest or a
// merchant; causes of death overall (with the main one's share) and by region (ten floors each)
// with each region's main killer; and the progression these takings give a player
// (app/sim/progression.h): energy, and the runs and days to each price and milestone.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bots/run_player.h"

namespace app::sim {

struct Spread {
    double q1 = 0.0;
    double median = 0.0;
    double q3 = 0.0;
    double mean = 0.0;
    double max = 0.0;
};

// Quartiles by linear interpolation between the sorted values; all zero for no values.
Spread SpreadOf(std::vector<double> values);
// The region of floor f: floors 1 … 10 are region 1, 11 … 20 region 2; floor 0 counts as 1.
int RegionOfFloor(int floor);

// How fast a sweep went; absent for a merge of several.
struct Speed {
    double wallSeconds = 0.0;
    int threads = 1;
};

void WriteSummaryJson(std::ostream& out, const std::vector<bots::RunResult>& runs,
                      const std::optional<Speed>& speed);

}  // namespace app::sim

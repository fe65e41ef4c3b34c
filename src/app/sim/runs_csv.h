#pragma once
// runs.csv: one row a run. The hit columns ("hits <source>") list the hazards and enemies the
// game names when they hurt the hero, the known ones always (so the files of several shards have
// the same columns and merge by concatenation) and any other source after them.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "bots/run_player.h"

namespace app::sim {

std::vector<std::string> HitSources(const std::vector<bots::RunResult>& runs);
void WriteRunsCsv(std::ostream& out, const std::vector<bots::RunResult>& runs);
// Reads back what WriteRunsCsv wrote, appending to `runs`; the reason on a malformed file.
std::string ReadRunsCsv(std::istream& in, std::vector<bots::RunResult>& runs);

}  // namespace app::sim

#pragma once
// `downspire sim`: plays the sweep the options ask for (or merges earlier sweeps) and writes
// OUT/runs.csv and OUT/summary.json. The progress bar goes to `err` only when it is a terminal.
#include <ostream>
#include <string_view>
#include <vector>

namespace app::sim {

// `args` are the words after "sim". Returns the process's exit code.
int RunSim(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
           bool terminal);

}  // namespace app::sim

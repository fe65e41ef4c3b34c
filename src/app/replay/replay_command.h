#pragma once
// downspire replay [--verify] FILE: watch a replay in the window, or re-simulate it without one
// and compare its end with the recorded end (exit 0 when they match, 1 when not, 2 when the file
// cannot be played: damaged, foreign, from another version).
#include <ostream>
#include <string_view>
#include <vector>

namespace app::replay {

inline constexpr int kExitMismatch = 1;
inline constexpr int kExitUnplayable = 2;

// `args` are those after "replay".
int RunReplayCommand(const std::vector<std::string_view>& args, std::ostream& out,
                     std::ostream& err);

std::string ReplayUsageText();

}  // namespace app::replay

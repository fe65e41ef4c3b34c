#pragma once
// The line a sweep redraws on a terminal: a bar, the runs done, the rate and the time left.
#include <string>

namespace app::sim {

inline constexpr int kProgressBarWidth = 40;

// `elapsed` in wall seconds. The line starts with a carriage return, so each overwrites the last.
std::string ProgressLine(int done, int total, double elapsed);

}  // namespace app::sim

#pragma once
// `downspire scenario FILE`: reads the script, plays it, and writes one line per failure to
// `err` as "FILE:LINE: what". Exit code kExitOk when all held, kExitFailure when something did
// not, kExitUsage when the file cannot be read or the script is malformed.
#include <ostream>

#include "app/command_line.h"

namespace app::scenario {

int RunScenarioFile(const Options& options, std::ostream& err);

}  // namespace app::scenario

#pragma once
#include <filesystem>
#include <ostream>

#include "app/command_line.h"

namespace app {

// Opens the window and runs the game on the store in `dataDir` until it is closed; returns the
// exit code. `err` gets the one line that refuses a bad run code or ghost file.
int Play(const Options& options, const std::filesystem::path& dataDir, std::ostream& err);

}  // namespace app

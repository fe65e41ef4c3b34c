#pragma once
#include <filesystem>

#include "app/command_line.h"

namespace app {

// Opens the window and runs the game on the store in `dataDir` until it is closed; returns the
// exit code.
int Play(const Options& options, const std::filesystem::path& dataDir);

}  // namespace app

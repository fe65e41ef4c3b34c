#pragma once
#include "app/command_line.h"

namespace app {

// Opens the window and runs the game until it is closed; returns the exit code.
int Play(const Options& options);

}  // namespace app

#pragma once
// What the program does with its arguments: answer --help and --version, refuse a bad command
// line, or start the game. Returns the process's exit code.
#include <ostream>
#include <string_view>
#include <vector>

namespace app {

// `args` excludes the program name.
int Run(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace app

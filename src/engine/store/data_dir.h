#pragma once
#include <filesystem>

namespace engine {

// Where the game keeps its files, first match wins: the --data-dir value, $DOWNSPIRE_DATA_DIR,
// $XDG_DATA_HOME/downspire (an absolute XDG_DATA_HOME only, as the XDG rules say),
// $HOME/.local/share/downspire. Empty when none of them is set.
std::filesystem::path ResolveDataDir(const char* cliOverride);

}  // namespace engine

/*
 * Picks the data directory from the override and the environment, and only names it: the path is
 * neither created nor checked for access here.
 */
#include "engine/store/data_dir.h"

#include <cstdlib>

namespace engine {

namespace {

// A variable set to the empty string counts as unset, so the search goes on to the next one.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path ResolveDataDir(const char* cliOverride) {
    if (cliOverride != nullptr && *cliOverride != '\0') return cliOverride;
    if (const char* dir = NonEmptyEnv("DOWNSPIRE_DATA_DIR")) return dir;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME");
        xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "downspire";
    }
    if (const char* home = NonEmptyEnv("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / "downspire";
    }
    return {};
}

}  // namespace engine

#pragma once
// Replacing a damaged store with the values read from it, so that a kill at any moment leaves
// either the damaged file in place (to be salvaged again at the next start) or the complete new
// one, never a fresh empty store. The steps:
//
//   1. the damaged file and its journals are copied aside (prefs.sqlite3.corrupt-...);
//   2. the new store is written whole as prefs.sqlite3.salvage, then renamed to
//      prefs.sqlite3.salvaged: that name means complete;
//   3. the damaged file's journals are removed (they would be replayed into the new file);
//   4. prefs.sqlite3.salvaged is renamed over prefs.sqlite3.
//
// A start that finds prefs.sqlite3.salvaged finishes steps 3 and 4; one that finds
// prefs.sqlite3.salvage throws it away and starts over from the damaged file.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

using StoreRows = std::vector<std::pair<std::string, int>>;

// Steps 3 and 4 of a salvage that a kill cut short, and the removal of a half-written one.
// False when a complete salvage is there and cannot be put in place.
bool FinishInterruptedSalvage(const std::filesystem::path& file, Log& log);

// Steps 1 to 4; false with `why` set when a step fails, the damaged file still in place.
bool ReplaceWithSalvage(const std::filesystem::path& file, const std::filesystem::path& aside,
                        const StoreRows& rows, std::string& why);

}  // namespace engine

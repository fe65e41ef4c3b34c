#pragma once
// The replays/ folder of the data dir: every finished run is written there as
// run-<sequence>.replay, the last kKeptRuns of them are kept, and best.replay is the run with
// the highest score so far (a copy, so pruning never takes it). Files are written whole to a
// temporary name and renamed, so a crash leaves either the old file or the new one. A mirror
// (the web build's IndexedDB) gets the files a save wrote or removed, as one change.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/store_mirror.h"
#include "game/replay/replay.h"

namespace engine {
class Log;
}

namespace app::replay {

inline constexpr size_t kKeptRuns = 20;
inline constexpr const char* kReplayFolder = "replays";
inline constexpr const char* kBestReplay = "best.replay";

// Returns the file written, or empty (the reason logged once per call).
std::filesystem::path SaveRun(const std::filesystem::path& dataDir, const game::Replay& replay,
                              engine::Log& log, engine::StoreMirror* mirror = nullptr);

// Reads a replay file; `error` says why it cannot be read, in one line.
std::optional<game::Replay> LoadReplayFile(const std::filesystem::path& file, std::string& error);

}  // namespace app::replay

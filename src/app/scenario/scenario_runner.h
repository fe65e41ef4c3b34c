#pragma once
// Plays a parsed scenario on the game's scene, headless: content::BuildScene on a store that
// outlives every restart (in memory, or the SQLite store the caller opened), the null sound device,
// the simulated advertisements and a fixed frame time of 1/60 s. `key` and `tap` each play one
// frame; `wait` plays as many as cover its time. The game plays through the window's own session
// (app::PlaySession): a ghost to race, a run code, kept replays; while a watch of a replay is
// open (LAST 10 S, or `view`), `wait` and `key` play its pictures and controls instead.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/scenario/scenario_parser.h"
#include "content/game_scene.h"

namespace engine {
class Log;
class PreferenceStore;
}  // namespace engine

namespace app::scenario {

inline constexpr uint64_t kDefaultSeed = 1;
// Where the device's clock stands until a `clock` command moves it: 2027-01-01 00:00 UTC.
inline constexpr int64_t kDefaultClock = 1798761600;
inline constexpr double kFrameTime = 1.0 / 60.0;

struct Failure {
    int line = 0;
    std::string message;

    bool operator==(const Failure&) const = default;
};

struct RunSettings {
    std::optional<uint64_t> seed{};  // set: replaces the script's seed
    bool adsFail = false;
    bool simulatedPayments = false;
    bool debugMenu = false;
    // Null: a store in memory of the run's own. Must outlive the run.
    engine::PreferenceStore* store = nullptr;
    // Where finished runs' replays are kept, as the game keeps them; empty: nowhere.
    std::filesystem::path dataDir{};
    // What the files of `ghost` and `view` are relative to: the script's folder.
    std::filesystem::path scriptDir{};
    // What `start` builds: the game, or a small scene of a test's own.
    std::function<content::LoadedScene(const content::SceneSetup&)> build = content::BuildScene;
};

// Every expectation that did not hold and every tap that could not land, in script order.
std::vector<Failure> RunScript(const std::vector<Command>& commands, engine::Log& log,
                               const RunSettings& settings = {});

}  // namespace app::scenario

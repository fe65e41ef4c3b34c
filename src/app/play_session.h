#pragma once
// What a game started from the command line plays beside its scene: a ghost to race, a run
// code's tower for its first run, the end-of-run menu's watch of a run's last seconds, the
// replay of every finished run kept in the data dir, and the leaderboard's outbox and board. The
// window (play.cpp) and the headless drivers (the scenario runner, the input fuzzer) all play
// through it, so they play one game.
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "app/replay/race.h"
#include "app/replay/watcher.h"
#include "engine/store/store_mirror.h"
#include "frontend/renderer.h"
#include "game/replay/replay.h"
#include "game/replay/run_code.h"

namespace engine {
class Log;
class Scene;
}  // namespace engine

namespace game {
class RunRecorder;
class UIManager;
}  // namespace game

namespace app {

namespace board {
class BoardUplink;
}

struct PlayModes {
    std::optional<game::Replay> ghost{};
    std::optional<game::RunCode> runCode{};
    std::filesystem::path dataDir{};            // empty: replays are not kept
    board::BoardUplink* leaderboard = nullptr;  // null: no leaderboard (--leaderboard URL)
    engine::StoreMirror* mirror = nullptr;      // also keeps the replays' files (the web build)
};

class PlaySession {
public:
    // The end-of-run menu shows the last ten seconds before the death and a moment after it.
    static constexpr double kWatchSeconds = 10.0;
    static constexpr uint32_t kWatchAfterDeathFrames = 60;

    PlaySession(engine::Scene& scene, PlayModes modes, engine::Log& log);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // After every frame of the player's scene.
    void AfterFrame();
    // The watch the end-of-run menu asked for since the last call, ready to play; null if none.
    std::unique_ptr<replay::Watcher> TakeWatch();
    const frontend::Renderer::Overlay* Overlay();
    // The game closes: a run that is over is banked, and the run being recorded is kept.
    void Close();

private:
    engine::Scene& scene_;
    engine::Log& log_;
    std::filesystem::path dataDir_;
    board::BoardUplink* leaderboard_;
    engine::StoreMirror* mirror_;
    game::RunRecorder& recorder_;
    game::UIManager& ui_;
    bool startsRunCode_ = false;
    std::optional<std::pair<game::Replay, uint32_t>> watchRequest_;
    std::optional<replay::Race> race_;
};

}  // namespace app

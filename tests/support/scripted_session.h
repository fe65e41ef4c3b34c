#pragma once
// A session of the assembled game played the way a player's hands would, at the engine's input:
// keys pressed and released between frames, buttons tapped between frames or queued for the next
// frame's pointers, in frames of the replay length. It starts a run with a tap on PLAY, plays the
// four moves until the hero dies, starts a second run from the end-of-run menu (which banks the
// first), plays it to its death and goes home (which banks the second). Every finished run's
// replay is collected as the game records it.
#include <cstdint>
#include <vector>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "game/replay/replay.h"
#include "game/replay/run_recorder.h"
#include "game/run/player_stats.h"

namespace test_support {

struct SessionScript {
    // Both runs of the default reach floor 6 and deeper.
    uint64_t seed = 11;
    int movesEvery = 25;   // frames between two moves
    int phase = 0;         // moves fall on the frames where frame + phase is a multiple
    int lastFrame = 9000;  // the session stops here at the latest
    // The button that begins the first run (TodaysTowerButton for the day's tower), and the
    // clock that says which day it is.
    const char* startButton = "RestartButton";
    const engine::WallClock* clock = nullptr;
};

inline std::vector<game::Replay> PlayScriptedSession(engine::MemoryStore& store,
                                                     const SessionScript& script = {}) {
    engine::Log log;
    log.SetEchoToStderr(false);
    content::LoadedScene loaded = content::BuildScene(
        {.services = {&log, &store, nullptr, script.clock}, .seed = script.seed});
    engine::Scene& scene = *loaded.scene;
    std::vector<game::Replay> replays;
    auto& recorder = *scene.Find("RunRecorder")->Get<game::RunRecorder>();
    recorder.onRunRecorded = [&](const game::Replay& r) { replays.push_back(r); };
    const auto* stats = scene.Find("Player")->Get<game::PlayerStats>();
    engine::Input& input = scene.GetInput();
    auto button = [&](const char* name) { return scene.Find(name); };

    constexpr engine::Key kMoves[] = {engine::Key::RightArrow, engine::Key::RightArrow,
                                      engine::Key::LeftArrow,  engine::Key::X,
                                      engine::Key::LeftArrow,  engine::Key::RightArrow,
                                      engine::Key::Z,          engine::Key::LeftArrow};
    int move = 0;
    int runs = 0;
    int deadSince = -1;
    for (int frame = 0; frame < script.lastFrame && replays.size() < 2; ++frame) {
        if (frame == 10) scene.UI().Tap(*button(script.startButton));  // between two steps
        // Held for two frames, as a finger would.
        for (engine::Key key : kMoves) input.ReleaseKey(key);
        if (frame > 200 && (frame + script.phase) % script.movesEvery == 0 && !stats->dead) {
            input.PressKey(kMoves[move++ % std::size(kMoves)]);
        }
        if (frame == 700 && runs == 0) input.PressKey(engine::Key::Escape);
        if (frame == 701) input.ReleaseKey(engine::Key::Escape);
        if (frame == 760 && runs == 0) scene.UI().QueueTap(*button("ContinueButton"));
        if (stats->dead && deadSince < 0) deadSince = frame;
        if (deadSince >= 0 && frame == deadSince + 240) {
            deadSince = -1;
            if (runs++ == 0) {
                scene.UI().QueueTap(*button("EndGameMenuRestartButton"));  // in the frame
            } else {
                scene.UI().Tap(*button("EndGameMenuHomeButton"));  // between two steps
            }
        }
        scene.Step(game::kReplayFrameTime);
    }
    recorder.onRunRecorded = nullptr;
    return replays;
}

}  // namespace test_support

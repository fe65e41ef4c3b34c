// What recording costs a frame. A run in play on the assembled game, stepped in frames of the
// replay length, with a key pressed every sixth frame and let go the next (a busy player): once
// with the run recorder as the scene's input hooks (as the game is played) and once with no
// hooks. The difference is the recording's cost per frame; BM_RecorderBeginFrame times the
// recorder's own per-frame work alone. BM_WriteReplay and BM_ReadReplay time a ten-minute
// replay's file.
#include <benchmark/benchmark.h>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/replay/replay.h"
#include "game/replay/run_recorder.h"
#include "game/shell/ui_manager.h"

namespace {

struct RunInPlay {
    engine::Log log;
    engine::MemoryStore store;
    content::LoadedScene loaded;
    game::RunRecorder* recorder = nullptr;
    int frame = 0;

    explicit RunInPlay(bool recording) {
        log.SetEchoToStderr(false);
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = 3});
        engine::Scene& scene = *loaded.scene;
        recorder = scene.Find("RunRecorder")->Get<game::RunRecorder>();
        scene.Step(game::kReplayFrameTime);
        scene.Find("UIManager")->Get<game::UIManager>()->RestartButton();
        if (!recording) scene.SetInputHooks(nullptr);
        for (int i = 0; i < 120; ++i) Frame();
    }
    void Frame() {
        engine::Input& input = loaded.scene->GetInput();
        if (frame % 6 == 0)
            input.PressKey(frame % 12 == 0 ? engine::Key::RightArrow : engine::Key::LeftArrow);
        if (frame % 6 == 1) {
            input.ReleaseKey(engine::Key::RightArrow);
            input.ReleaseKey(engine::Key::LeftArrow);
        }
        loaded.scene->Step(game::kReplayFrameTime);
        ++frame;
    }
};

void BM_FrameInPlay(benchmark::State& state) {
    RunInPlay run(state.range(0) == 1);
    for (auto _ : state) run.Frame();
    state.SetLabel(state.range(0) == 1 ? "recording" : "not recording");
}
BENCHMARK(BM_FrameInPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RecorderBeginFrame(benchmark::State& state) {
    RunInPlay run(true);
    engine::Input& input = run.loaded.scene->GetInput();
    for (auto _ : state) run.recorder->BeginFrame(input);
}
BENCHMARK(BM_RecorderBeginFrame)->Unit(benchmark::kNanosecond);

game::Replay TenMinutes() {
    game::Replay r;
    r.gameVersion = "bench";
    for (uint32_t f = 0; f < 36000; f += 6) {
        r.events.push_back({.frame = f, .kind = game::ReplayEvent::Kind::KeyPress, .button = {}});
        r.events.push_back(
            {.frame = f + 1, .kind = game::ReplayEvent::Kind::KeyRelease, .button = {}});
    }
    r.end.frames = 36000;
    return r;
}

void BM_WriteReplay(benchmark::State& state) {
    const game::Replay r = TenMinutes();
    for (auto _ : state) benchmark::DoNotOptimize(game::WriteReplay(r));
}
BENCHMARK(BM_WriteReplay)->Unit(benchmark::kMillisecond);

void BM_ReadReplay(benchmark::State& state) {
    const std::string text = game::WriteReplay(TenMinutes());
    for (auto _ : state) benchmark::DoNotOptimize(game::ReadReplay(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadReplay)->Unit(benchmark::kMillisecond);

}  // namespace

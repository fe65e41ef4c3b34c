// One frame of the real scene drawn through SDL's software renderer into the 1080 x 1920
// canvas, off screen (the dummy video driver): the main menu, a run on floor 1, a run on floor
// 205 where the floors are widest, and the pause menu. The scene steps one frame between draws
// (outside the timing), as it does in play. Per frame the counters give the draw calls and the
// textures made and uploaded; a steady frame should upload nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "frontend/renderer.h"
#include "frontend/window.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/tower/region_generator.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Screen {
    engine::Log log;
    engine::MemoryStore store;
    content::LoadedScene loaded;
    std::unique_ptr<frontend::Window> window;
    std::unique_ptr<frontend::Renderer> renderer;

    explicit Screen(const std::function<void(engine::Scene&)>& arrange) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        log.SetEchoToStderr(false);
        store.SetInt("Currency Energy", 100);
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = 205});
        std::string error;
        window = frontend::Window::Open({.width = 1080, .height = 1920, .remembered = {}}, error);
        if (!window) return;
        renderer = std::make_unique<frontend::Renderer>(*window, log);
        engine::Scene& scene = *loaded.scene;
        scene.Step(kFrame);
        arrange(scene);
        // Whatever the screen needs once (sprites, the texts it shows, every frame of the
        // animations on screen) is made before timing.
        for (int i = 0; i < 120; ++i) {
            scene.Step(kFrame);
            renderer->Draw(scene);
        }
    }
};

game::UIManager& Ui(engine::Scene& scene) {
    return *scene.Find("UIManager")->Get<game::UIManager>();
}

void StartRun(engine::Scene& scene) {
    Ui(scene).RestartButton();
    for (int i = 0; i < 60; ++i) scene.Step(kFrame);
}

void GoToFloor205(engine::Scene& scene) {
    StartRun(scene);
    auto* hero = scene.Find("Player");
    auto* control = hero->Get<game::PlayerControl>();
    for (int rest = 20; rest <= 200; rest += 10) control->regionGenerator->GenerateSubRegion(rest);
    // Health drains as the hero stands: without it the run would end while being drawn.
    hero->Get<game::PlayerStats>()->healthDecrament = 0.0f;
    hero->SetPosition({0.0f, -205.0f * 3.3f + 0.5f});
    // As a player standing still sees it: the camera has finished easing to the floor's width.
    for (int i = 0; i < 240; ++i) scene.Step(kFrame);
}

void RunFrames(benchmark::State& state, Screen& screen) {
    if (!screen.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::Scene& scene = *screen.loaded.scene;
    const frontend::RenderStats before = screen.renderer->Stats();
    for (auto _ : state) {
        state.PauseTiming();
        scene.Step(kFrame);
        state.ResumeTiming();
        screen.renderer->Draw(scene);
    }
    const frontend::RenderStats& after = screen.renderer->Stats();
    const auto perFrame = [&](uint64_t a, uint64_t b) {
        return benchmark::Counter(static_cast<double>(b - a), benchmark::Counter::kAvgIterations);
    };
    state.counters["draws"] = perFrame(before.drawCalls, after.drawCalls);
    state.counters["uploads"] = perFrame(before.textureUploads, after.textureUploads);
    state.counters["created"] = perFrame(before.textureCreations, after.textureCreations);
}

void BM_RenderMainMenu(benchmark::State& state) {
    Screen screen([](engine::Scene&) {});
    RunFrames(state, screen);
}
BENCHMARK(BM_RenderMainMenu)->Unit(benchmark::kMillisecond);

void BM_RenderRunFloor1(benchmark::State& state) {
    Screen screen(StartRun);
    RunFrames(state, screen);
}
BENCHMARK(BM_RenderRunFloor1)->Unit(benchmark::kMillisecond);

void BM_RenderRunFloor205(benchmark::State& state) {
    Screen screen(GoToFloor205);
    RunFrames(state, screen);
}
BENCHMARK(BM_RenderRunFloor205)->Unit(benchmark::kMillisecond);

void BM_RenderPauseMenu(benchmark::State& state) {
    Screen screen([](engine::Scene& scene) {
        StartRun(scene);
        Ui(scene).OpenPauseMenu();
    });
    RunFrames(state, screen);
}
BENCHMARK(BM_RenderPauseMenu)->Unit(benchmark::kMillisecond);

}  // namespace

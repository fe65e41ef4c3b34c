// One frame of the real scene drawn through SDL's software renderer into the canvas, off screen
// (the dummy video driver), for every screen the game shows, at the phone's reference canvas
// (1080 x 1920) and at a small phone's (360 x 640): the main menu and each screen it opens, a run
// on floor 1, a run on floor 205 where the floors are widest, the pause, chest, merchant and
// end-of-run menus, the shop's advertisement and the reward menu it leads to. The scene steps
// one frame between draws (outside the timing), as it does in play. Per frame the counters give
// the draw calls and the textures made and uploaded; a steady frame should make and upload
// nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "frontend/renderer.h"
#include "frontend/window.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/tower/region_generator.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

using Arrange = std::function<void(engine::Scene&)>;

struct Screen {
    engine::Log log;
    engine::MemoryStore store;
    content::LoadedScene loaded;
    std::unique_ptr<frontend::Window> window;
    std::unique_ptr<frontend::Renderer> renderer;

    Screen(const Arrange& arrange, int width, int height) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        log.SetEchoToStderr(false);
        store.SetInt("Currency Energy", 100);
        // Enough of every balance that each screen shows what it offers, as a player's does.
        store.SetInt("Currency Coin", 5000);
        store.SetInt("Currency Crystal", 500);
        store.SetInt("Currency Book", 5);
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = 205});
        std::string error;
        window =
            frontend::Window::Open({.width = width, .height = height, .remembered = {}}, error);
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

void Wait(engine::Scene& scene, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) scene.Step(kFrame);
}

// As a finger presses the button of that name; a missing one leaves the screen as it was, and
// the bench's picture of it would be wrong, so it says so loudly.
void Tap(engine::Scene& scene, const std::string& name) {
    engine::SceneObject* object = scene.Find(name);
    if (!object) std::abort();
    scene.UI().Tap(*object);
    scene.Step(kFrame);
}

Arrange Tapping(std::vector<std::string> names) {
    return [names = std::move(names)](engine::Scene& scene) {
        for (const std::string& name : names) Tap(scene, name);
    };
}

void StartRun(engine::Scene& scene) {
    Ui(scene).RestartButton();
    Wait(scene, 1.0);
    // Health drains as the hero stands: without it the run would end while being drawn.
    scene.Find("Player")->Get<game::PlayerStats>()->healthDecrament = 0.0f;
}

void GoToFloor205(engine::Scene& scene) {
    StartRun(scene);
    auto* hero = scene.Find("Player");
    auto* control = hero->Get<game::PlayerControl>();
    for (int rest = 20; rest <= 200; rest += 10) control->regionGenerator->GenerateSubRegion(rest);
    hero->SetPosition({0.0f, -205.0f * 3.3f + 0.5f});
    // As a player standing still sees it: the camera has finished easing to the floor's width.
    Wait(scene, 4.0);
}

void Advertisement(engine::Scene& scene) {
    Wait(scene, 1.0);  // the rewarded advertisement loads
    Tapping({"OpenShopMenuButton", "GainCoinButton"})(scene);
    Wait(scene, 0.5);
}

void RewardMenu(engine::Scene& scene) {
    Advertisement(scene);
    Wait(scene, 5.2);
    Tap(scene, "Close Advertisement");
    Wait(scene, 0.1);
}

void EndOfRun(engine::Scene& scene) {
    StartRun(scene);
    Tapping({"PauseButton", "EndGameButton"})(scene);
    Wait(scene, 1.5);
}

struct ScreenCase {
    const char* name;
    Arrange arrange;
};

const std::vector<ScreenCase>& Screens() {
    static const std::vector<ScreenCase> screens = {
        {"MainMenu", [](engine::Scene&) {}},
        {"Shop", Tapping({"OpenShopMenuButton"})},
        {"Badges", Tapping({"OpenBadgesMenuButton"})},
        {"Characters", Tapping({"OpenCharacterMenuButton"})},
        {"Story", Tapping({"OpenStoryMenuButton"})},
        {"Upgrades", Tapping({"OpenPermenantUpgradesMenuButton"})},
        {"Achievements", Tapping({"OpenAchievementsMenuButton"})},
        {"Leaderboard", Tapping({"OpenLeaderboardButton"})},
        {"Settings", Tapping({"OpenSettingsMenuButton"})},
        {"Advertisement", Advertisement},
        {"RewardMenu", RewardMenu},
        {"RunFloor1", StartRun},
        {"RunFloor205", GoToFloor205},
        {"PauseMenu",
         [](engine::Scene& scene) {
             StartRun(scene);
             Ui(scene).OpenPauseMenu();
         }},
        {"ChestMenu",
         [](engine::Scene& scene) {
             StartRun(scene);
             Ui(scene).OpenChestMenu();
         }},
        {"MerchantMenu",
         [](engine::Scene& scene) {
             StartRun(scene);
             Ui(scene).OpenMerchantMenu();
         }},
        {"EndOfRun", EndOfRun},
    };
    return screens;
}

void RunFrames(benchmark::State& state, const ScreenCase& screenCase) {
    Screen screen(screenCase.arrange, static_cast<int>(state.range(0)),
                  static_cast<int>(state.range(1)));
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

const bool registered = [] {
    for (const ScreenCase& screen : Screens()) {
        benchmark::RegisterBenchmark(
            (std::string("BM_Render") + screen.name).c_str(),
            [&screen](benchmark::State& state) { RunFrames(state, screen); })
            ->Args({1080, 1920})
            ->Args({360, 640})
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

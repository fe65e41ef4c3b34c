// One tick of the whole assembled game deep in a run: the live tower holds floors 191 … 220, ten
// rooms each, with the enemies the generator rolled into them, and the hero stands on floor 205.
//
// A run in play: the menus closed, so every enemy acts, and five seconds played before the clock
// starts, so slimes drip and arrows fly. BM_GamePhysicsTickOnFloor205 times the physics tick
// alone (every component's physics tick, the Box2D step, the contact events);
// BM_GameTickInPlayOnFloor205 a whole 0.02 s step: the physics tick and the rest of its frame
// (every frame tick, the archers' delayed shots, deferred destruction). The hero is kept alive.
// The counters show what lives in the tower: objects, bodies, enemies, arrows and slime pieces.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/store/memory_store.h"
#include "game/piece_names.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/tower/region_generator.h"

namespace {

int CountNamed(const engine::SceneObject& o, std::string_view name) {
    if (o.Destroyed()) return 0;
    int n = o.Name() == name ? 1 : 0;
    for (const auto& c : o.Children()) n += CountNamed(*c, name);
    return n;
}

struct DeepRun {
    engine::Log log;
    engine::MemoryStore store;
    content::LoadedScene loaded;
    game::PlayerStats* stats = nullptr;

    explicit DeepRun(bool inPlay) {
        log.SetEchoToStderr(false);
        store.SetInt("Currency Energy", 100);
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = 205});
        engine::Scene& scene = *loaded.scene;
        auto* hero = scene.Find("Player");
        auto* control = hero->Get<game::PlayerControl>();
        stats = hero->Get<game::PlayerStats>();
        control->Restart();
        for (int i = 0; i < 60; ++i) scene.Step(1.0 / 60.0);
        for (int rest = 20; rest <= 200; rest += 10)
            control->regionGenerator->GenerateSubRegion(rest);
        control->inLobby = false;
        hero->SetPosition({0.0f, -205.0f * 3.3f + 0.5f});
        // In play the main menu is closed, so every enemy acts; five seconds fill the tower with
        // drips and arrows in flight.
        if (inPlay) scene.Find("UIManager")->Get<game::UIManager>()->ResumeRun();
        const int warmUp = inPlay ? 250 : 10;
        for (int i = 0; i < warmUp; ++i) Tick();
    }
    void Tick() {
        stats->health = stats->maxHealth;
        loaded.scene->Step(engine::Scene::kPhysicsStep);
    }
    void Count(benchmark::State& state) const {
        engine::Scene& scene = *loaded.scene;
        state.counters["objects"] = static_cast<double>(scene.ObjectCount());
        state.counters["bodies"] = static_cast<double>(scene.Physics().BodyCount());
        state.counters["components"] = static_cast<double>(scene.ComponentCount());
        auto count = [&](std::string_view name) {
            int n = 0;
            for (const auto& root : scene.Roots()) n += CountNamed(*root, name);
            return static_cast<double>(n);
        };
        state.counters["archers"] = count(game::pieces::kSkeletonArcher.Clone());
        state.counters["riders"] = count(game::pieces::kGoblinRider.Clone());
        state.counters["shields"] = count(game::pieces::kSkeletonShield.Clone());
        state.counters["arrows"] = count(game::pieces::kArrow.Clone());
        state.counters["slimePieces"] = count(game::pieces::kSlimePiece.Clone());
    }
};

// The physics tick alone, in play: each iteration times one physics tick and then plays a whole
// step untimed, so the tower lives on (drips, shots, pieces and arrows ending). The world thus
// runs two physics ticks per 0.02 s of game time, which keeps stuck pieces and arrows (ended by
// game-time delays) about twice as long as in a run: a slightly fuller tower than the real one.
void BM_GamePhysicsTickOnFloor205(benchmark::State& state) {
    DeepRun run(true);
    engine::Scene& scene = *run.loaded.scene;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.PhysicsTickOnce();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        run.Tick();
    }
    run.Count(state);
}
BENCHMARK(BM_GamePhysicsTickOnFloor205)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GameTickInPlayOnFloor205(benchmark::State& state) {
    DeepRun run(true);
    for (auto _ : state) run.Tick();
    run.Count(state);
}
BENCHMARK(BM_GameTickInPlayOnFloor205)->Unit(benchmark::kMicrosecond);

}  // namespace

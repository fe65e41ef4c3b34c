// One physics tick of the whole assembled game deep in a run: the live tower holds floors
// 191 … 220, ten rooms each, and the hero stands on floor 205.
#include <benchmark/benchmark.h>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/store/memory_store.h"
#include "game/run/player_control.h"
#include "game/tower/region_generator.h"

namespace {

struct DeepRun {
    engine::Log log;
    engine::MemoryStore store;
    content::LoadedScene loaded;

    DeepRun() {
        log.SetEchoToStderr(false);
        store.SetInt("Currency Energy", 100);
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = 205});
        engine::Scene& scene = *loaded.scene;
        auto* hero = scene.Find("Player");
        auto* control = hero->Get<game::PlayerControl>();
        control->Restart();
        for (int i = 0; i < 60; ++i) scene.Step(1.0 / 60.0);
        for (int rest = 20; rest <= 200; rest += 10)
            control->regionGenerator->GenerateSubRegion(rest);
        control->inLobby = false;
        hero->SetPosition({0.0f, -205.0f * 3.3f + 0.5f});
        for (int i = 0; i < 10; ++i) scene.Step(1.0 / 60.0);
    }
};

void BM_GamePhysicsTickOnFloor205(benchmark::State& state) {
    DeepRun run;
    engine::Scene& scene = *run.loaded.scene;
    for (auto _ : state) scene.PhysicsTickOnce();
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
    state.counters["bodies"] = static_cast<double>(scene.Physics().BodyCount());
    state.counters["components"] = static_cast<double>(scene.ComponentCount());
}
BENCHMARK(BM_GamePhysicsTickOnFloor205)->Unit(benchmark::kMicrosecond);

}  // namespace

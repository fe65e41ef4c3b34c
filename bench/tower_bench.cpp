// Building the tower: a run's first thirty floors, one sub-region step of ten floors of ten
// rooms and the ticks after it, and one physics step of the deep tower with the hero falling
// through it. The counters show how many scene objects and Box2D bodies the live tower holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "content/art/art.h"
#include "content/tower/tower_templates.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/progression/story_menu.h"
#include "game/shell/ui_manager.h"
#include "game/tower/enemy_generator.h"
#include "game/tower/region_generator.h"

namespace {

const content::TowerTemplates& Templates() {
    static engine::SpriteLibrary library;
    static const content::Art art(library);
    static const content::TowerTemplates templates = content::MakeTowerTemplates(art);
    return templates;
}

struct Tower {
    engine::Log log;
    engine::MemoryStore store;
    std::unique_ptr<engine::Scene> scene;
    game::RegionGenerator* region = nullptr;

    Tower() {
        log.SetEchoToStderr(false);
        scene = std::make_unique<engine::Scene>(engine::SceneServices{&log, &store, nullptr});
        scene->Random().Seed(7);
        engine::SceneObject& host = scene->CreateObject("Tower");
        const content::TowerGenerators generators = content::AddTowerGenerators(host, Templates());
        region = generators.regionGenerator;
        region->storyMenu = &host.Add<game::StoryMenu>();
        // What the slimes and enemies are handed: a screen manager that never starts, with a
        // menu open (the tower keeps still, as a built tower does until play goes on), and a
        // stand-in for the hero.
        engine::SceneObject& screens = scene->CreateObject("Screens");
        screens.SetActive(false);
        auto& ui = screens.Add<game::UIManager>();
        ui.FreezeRun();
        engine::SceneObject& hero = scene->CreateObject("Hero Stand-in");
        region->playerReference = &hero;
        region->uiManager = &ui;
        generators.enemyGenerator->playerReference = &hero;
        generators.enemyGenerator->uiManager = &ui;
    }
    // The rest of a frame: one physics tick, the new components start, destroyed pieces leave
    // the scene.
    void Settle() { scene->Step(engine::Scene::kPhysicsStep); }
    // The ticks after a sub-region step, in which its floors are switched on.
    void SwitchOnTheRest() {
        for (int tick = 0; tick < game::RegionGenerator::kFloorsPerRegion; ++tick) Settle();
    }
    // The state of a run that has just entered rest floor c - 10.
    void RunUpTo(int c) {
        region->Restart();
        Settle();
        for (int r = 20; r < c; r += 10) {
            region->GenerateSubRegion(r);
            Settle();
            SwitchOnTheRest();
        }
    }
    void Count(benchmark::State& state) const {
        state.counters["objects"] = static_cast<double>(scene->ObjectCount());
        state.counters["bodies"] = static_cast<double>(scene->Physics().BodyCount());
        state.counters["components"] = static_cast<double>(scene->ComponentCount());
    }
};

void BM_TowerRestart(benchmark::State& state) {
    Tower tower;
    for (auto _ : state) {
        tower.region->Restart();
        tower.Settle();
    }
    tower.Count(state);
}
BENCHMARK(BM_TowerRestart)->Unit(benchmark::kMillisecond);

// The frame in which the hero enters rest floor c: ten floors go, ten floors of ten rooms are
// rolled and built (switched off), and the frame runs on (one physics tick, which switches on
// none of them yet).
void BM_TowerGenerateSubRegion(benchmark::State& state) {
    const int c = static_cast<int>(state.range(0));
    Tower tower;
    tower.RunUpTo(c);
    for (auto _ : state) {
        tower.region->GenerateSubRegion(c);
        tower.Settle();
        state.PauseTiming();
        tower.SwitchOnTheRest();
        state.ResumeTiming();
    }
    tower.Count(state);
}
BENCHMARK(BM_TowerGenerateSubRegion)->Arg(80)->Arg(200)->Unit(benchmark::kMillisecond);

// The frames after it, one physics tick each, which switch on its floors one by one: the time is
// that of the dearest of them.
void BM_TowerSubRegionSwitchOnTicks(benchmark::State& state) {
    Tower tower;
    tower.RunUpTo(200);
    for (auto _ : state) {
        state.PauseTiming();
        tower.region->GenerateSubRegion(200);
        tower.Settle();
        state.ResumeTiming();
        double dearest = 0.0;
        for (int tick = 0; tick < game::RegionGenerator::kFloorsPerRegion; ++tick) {
            const auto start = std::chrono::steady_clock::now();
            tower.Settle();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            dearest = std::max(dearest, took.count());
        }
        state.SetIterationTime(dearest);
    }
    tower.Count(state);
}
BENCHMARK(BM_TowerSubRegionSwitchOnTicks)->UseManualTime()->Unit(benchmark::kMillisecond);

// One physics tick of the deepest tower with the hero's body falling down its middle.
void BM_TowerPhysicsTick(benchmark::State& state) {
    Tower tower;
    tower.RunUpTo(200);
    engine::SceneObject& hero = tower.scene->CreateObject("Player");
    auto& body = hero.Add<engine::RigidBody>(engine::BodyType::Dynamic);
    body.SetGravityScale(4.0f);
    body.SetLinearDrag(3.0f);
    hero.Add<engine::Collider>(engine::Shape::Box({0.4f, 0.5f})).SetFriction(0.0f);
    // The middle of a room of floor 181, the top floor of the live tower.
    const engine::Vec2 top{1.8f, -3.3f * 181.0f + 1.0f};
    int ticks = 0;
    for (auto _ : state) {
        if (ticks++ % 100 == 0) hero.SetPosition(top);
        tower.scene->PhysicsTickOnce();
    }
    tower.Count(state);
}
BENCHMARK(BM_TowerPhysicsTick)->Unit(benchmark::kMicrosecond);

}  // namespace

// Building the tower: a run's first thirty floors, one sub-region step of ten floors of ten
// rooms, and one physics step of the deep tower with the hero falling through it. The counters
// show how many scene objects and Box2D bodies the live tower holds.
#include <benchmark/benchmark.h>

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
        region->uiManagerReference = &ui;
        generators.enemyGenerator->playerReference = &hero;
        generators.enemyGenerator->uiManagerReference = &ui;
    }
    // The rest of the frame in which generation happened: one physics tick (the new pieces
    // enter the broad phase), the new components start, destroyed pieces are deleted.
    void Settle() { scene->Step(engine::Scene::kPhysicsStep); }
    // The state of a run that has just entered rest floor c - 10.
    void RunUpTo(int c) {
        region->Restart();
        Settle();
        for (int r = 20; r < c; r += 10) {
            region->GenerateSubRegion(r);
            Settle();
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

// The step run when the hero enters rest floor c: ten floors go, ten floors of ten rooms come.
void BM_TowerGenerateSubRegion(benchmark::State& state) {
    const int c = static_cast<int>(state.range(0));
    Tower tower;
    tower.RunUpTo(c);
    for (auto _ : state) {
        tower.region->GenerateSubRegion(c);
        tower.Settle();
    }
    tower.Count(state);
}
BENCHMARK(BM_TowerGenerateSubRegion)->Arg(80)->Arg(200)->Unit(benchmark::kMillisecond);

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

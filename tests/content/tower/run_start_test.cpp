// A run starts with the hero dropped down the middle of floor 1 onto its door wall. Whatever door
// wall the seed gives floor 1, that landing must leave the door whole and the heart in its place:
// the first floor is the player's to open, and its heart the player's to take. Nor may a thorn
// wait where it lands: the first touch of a run is never a hurt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/game_scene.h"
#include "content/tower/tower_layout.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/balances/currency_manager.h"
#include "game/balances/save_keys.h"
#include "game/progression/character_stats.h"
#include "game/run/hero_tuning.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/tower/bottom_wall.h"
#include "game/tower/region_generator.h"

namespace content {
namespace {

constexpr int kSeeds = 50;
constexpr int kStartTicks = 150;  // 3 s: the hero is placed after 0.6 s and lands about 1 s later

// The door of floor 1, null once it is broken.
const engine::SceneObject* FirstFloorDoor(const game::RegionGenerator& tower) {
    const engine::SceneObject* floor = tower.floors[1].Get();
    if (!floor) return nullptr;
    for (const auto& piece : floor->Children()) {
        if (piece->Destroyed() || !piece->Get<game::BottomWall>()) continue;
        const engine::SceneObject* door = piece->FindChild("Door");
        if (door && !door->Destroyed()) return door;
    }
    return nullptr;
}

TEST(RunStartTest, TheFirstLandingNeverBreaksTheFirstDoor) {
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    LoadedScene loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 1});
    engine::Scene& scene = *loaded.scene;
    scene.Step(engine::Scene::kPhysicsStep);
    auto& ui = *scene.Find("UIManager")->Get<game::UIManager>();
    const game::PlayerControl& control = *ui.playerControl;
    const engine::RigidBody& body = *control.Object().Get<engine::RigidBody>();
    ui.currencyManager->energy = 5 * kSeeds;

    int nearDoors = 0;  // runs whose floor 1 has a door close to its middle
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        scene.Random().Seed(static_cast<uint64_t>(seed));
        const int expBefore = control.characterStats->Exp(1);
        ui.RestartButton();
        for (int i = 0; i < kStartTicks; ++i) scene.Step(engine::Scene::kPhysicsStep);

        const engine::SceneObject* door = FirstFloorDoor(*control.regionGenerator);
        EXPECT_NE(door, nullptr) << "the landing broke the door";
        if (!door) continue;
        EXPECT_EQ(control.currentFloor, 1);
        EXPECT_EQ(body.Velocity().y, 0.0f) << "standing on floor 1";
        EXPECT_EQ(control.characterStats->Exp(1), expBefore) << "no experience for nothing";
        EXPECT_EQ(control.playerStats->score, 0) << "no heart taken on the way down";
        EXPECT_EQ(control.playerStats->hits.CountOf("Thorn"), 0) << "no thorn under the landing";
        nearDoors += std::abs(door->Position().x) < 0.925f;
    }
    EXPECT_GT(nearDoors, kSeeds / 5) << "the seeds give the doors nearest the middle too";
}

// Floor 1 alone, built by the game's own generator for many more seeds: every thorn it switches
// on keeps its picture clear of the hero's body on the fall line.
TEST(RunStartTest, NoThornStandsUnderTheOpeningDrop) {
    constexpr int kFloorOneSeeds = 200;
    namespace L = tower_layout;
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    store.SetInt(game::kBestFloorKey, 10);  // a player past the gentle first floors
    LoadedScene loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 1});
    engine::Scene& scene = *loaded.scene;
    scene.Step(engine::Scene::kPhysicsStep);
    game::RegionGenerator& tower =
        *scene.Find("UIManager")->Get<game::UIManager>()->playerControl->regionGenerator;
    const float dropX = game::hero_tuning::kStartPosition.x;
    const float clear = game::hero_tuning::kColliderSize.x / 2.0f + L::kThornSize.x / 2.0f;
    int thorns = 0;
    for (int seed = 1; seed <= kFloorOneSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        scene.Random().Seed(static_cast<uint64_t>(seed));
        tower.GenerateInitialFloors1(1, 1, 1);
        engine::SceneObject& floor = *tower.floors[1].Get();
        for (const auto& piece : floor.Children()) {
            const auto* wall = piece->Get<game::BottomWall>();
            if (!wall) continue;
            for (const auto& thorn : wall->thorn) {
                if (!thorn->ActiveSelf()) continue;
                ++thorns;
                EXPECT_GT(std::abs(thorn->Position().x - dropX), clear);
            }
        }
        scene.Destroy(floor);
        scene.Step(engine::Scene::kPhysicsStep);
    }
    EXPECT_GT(thorns, kFloorOneSeeds / 10) << "floor 1 keeps its thorns, beside the landing";
}

// A player who has never reached the first rest floor meets no thorn above it; one who has meets
// the thorns of every floor. The rest of the tower is the same for both.
TEST(RunStartTest, ANewPlayersFirstFloorsHaveNoThorns) {
    struct Case {
        int bestFloor;
        bool thornsAbove;
    };
    for (const Case c : {Case{0, false}, Case{9, false}, Case{10, true}, Case{40, true}}) {
        SCOPED_TRACE("best floor " + std::to_string(c.bestFloor));
        engine::Log log;
        log.SetEchoToStderr(false);
        engine::MemoryStore store;
        store.SetInt(game::kBestFloorKey, c.bestFloor);
        LoadedScene loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 3});
        engine::Scene& scene = *loaded.scene;
        scene.Step(engine::Scene::kPhysicsStep);
        game::RegionGenerator& tower =
            *scene.Find("UIManager")->Get<game::UIManager>()->playerControl->regionGenerator;
        tower.Restart();
        int above = 0;
        int below = 0;
        for (int entry = 1; entry <= 19; ++entry) {
            for (const auto& piece : tower.floors[static_cast<size_t>(entry)].Get()->Children()) {
                const auto* wall = piece->Get<game::BottomWall>();
                if (!wall) continue;
                for (const auto& thorn : wall->thorn)
                    (entry < 10 ? above : below) += thorn->ActiveSelf() ? 1 : 0;
            }
        }
        EXPECT_EQ(above > 0, c.thornsAbove) << above << " thorns on floors 1 to 9";
        EXPECT_GT(below, 0) << "region 2 keeps its thorns";
    }
}

}  // namespace
}  // namespace content

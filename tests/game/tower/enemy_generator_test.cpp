// The enemy placement of a room, and where it happens in the tower: every ordinary room but the
// run's first, never a rest floor, and never on the spot where the hero lands on a fresh floor.
#include "game/tower/enemy_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "content/tower/tower_fixture.h"
#include "content/tower/tower_layout.h"
#include "engine/physics/collider.h"
#include "game/inhabitants/enemies/goblin_rider_movement_stopper.h"
#include "game/inhabitants/enemies/skeleton_archer.h"
#include "game/inhabitants/enemies/skeleton_shield.h"
#include "game/piece_names.h"
#include "game/run/hero_tuning.h"
#include "game/tower/direction_sign_generator.h"
#include "game/tower/region_generator.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
namespace L = content::tower_layout;

const std::array<std::string_view, 3> kEnemies = {game::pieces::kSkeletonArcher.Clone(),
                                                  game::pieces::kGoblinRider.Clone(),
                                                  game::pieces::kSkeletonShield.Clone()};

class EnemyGeneratorTest : public content::testing::TowerTest {
protected:
    // The enemy roots on a floor.
    static std::vector<SceneObject*> EnemiesOn(const SceneObject& floor) {
        std::vector<SceneObject*> found;
        for (const auto& c : floor.Children()) {
            if (c->Destroyed()) continue;
            for (std::string_view name : kEnemies) {
                if (c->Name() == name) found.push_back(c.get());
            }
        }
        return found;
    }
};

TEST_F(EnemyGeneratorTest, PlacesNoEnemyHalfTheTimeOtherwiseEachKindAsOften) {
    EnemyGenerator& enemies = *generators.enemyGenerator;
    SceneObject& floor = scene->CreateObject("Floor 5");
    SceneObject& wall = scene->CreateObject("Bottom Wall");
    wall.SetPosition({3.6f, -18.15f});
    constexpr int kRooms = 1200;
    for (int i = 0; i < kRooms; ++i) enemies.GenerateEnemy(floor, wall, {1.0f, 1.0f});
    std::map<std::string, int> count;
    for (SceneObject* e : EnemiesOn(floor)) {
        ++count[e->Name()];
        const Vec2 d = e->Position() - wall.Position();
        ASSERT_EQ(e->Parent(), &floor);
        if (e->Name() == kEnemies[0]) {
            EXPECT_LE(std::abs(d.x), EnemyGenerator::kArcherSpread + 1e-5f);
            EXPECT_GE(d.y, EnemyGenerator::kArcherLow - 1e-5f);
            EXPECT_LE(d.y, EnemyGenerator::kArcherHigh + 1e-5f);
        } else {
            const Vec2 expected = e->Name() == kEnemies[1] ? EnemyGenerator::kGoblinRiderOffset
                                                           : EnemyGenerator::kSkeletonShieldOffset;
            EXPECT_NEAR(d.x, expected.x, 1e-4f) << e->Name() << " stands on the centre line";
            EXPECT_NEAR(d.y, expected.y, 1e-4f) << e->Name();
        }
    }
    for (std::string_view name : kEnemies) {
        EXPECT_NEAR(count[std::string(name)], kRooms / 6, kRooms / 30) << name;
    }
}

TEST_F(EnemyGeneratorTest, HandsEveryEnemyTheHeroAndTheScreenManager) {
    EnemyGenerator& enemies = *generators.enemyGenerator;
    SceneObject& floor = scene->CreateObject("Floor 5");
    SceneObject& wall = scene->CreateObject("Bottom Wall");
    enemies.GenerateSkeletonArcher(floor, wall, {});
    enemies.GenerateGoblinRider(floor, wall, {});
    enemies.GenerateSkeletonShield(floor, wall, {});
    const auto placed = EnemiesOn(floor);
    ASSERT_EQ(placed.size(), 3u);
    const auto* archer = placed[0]->Get<SkeletonArcher>();
    const auto* rider = placed[1]->Get<GoblinRiderMovementStopper>();
    const auto* shield = placed[2]->Get<SkeletonShield>();
    ASSERT_TRUE(archer && rider && shield);
    EXPECT_EQ(archer->player, heroStandIn);
    EXPECT_EQ(archer->uiManager, ui);
    EXPECT_EQ(rider->player, heroStandIn);
    EXPECT_EQ(rider->uiManager, ui);
    EXPECT_EQ(shield->playerRef, heroStandIn);
    EXPECT_EQ(shield->uiManager, ui);
}

#ifndef NDEBUG
TEST_F(EnemyGeneratorTest, ATemplateWithNoEnemyOnItsRootStopsTheDebugBuild) {
    SceneObject& floor = scene->CreateObject("Floor 5");
    const engine::Template bare{"Bare", [](SceneObject&) {}};
    EXPECT_DEATH(generators.enemyGenerator->Place(bare, floor, {}),
                 "one enemy on the template's root is not wired");
}
#endif

TEST_F(EnemyGeneratorTest, OrdinaryRoomsGetEnemiesRestFloorsAndTheFirstFloorNone) {
    RegionGenerator& region = *generators.regionGenerator;
    int ordinaryWithEnemies = 0;
    for (int run = 0; run < 4; ++run) {
        region.Restart();
        Frame();
        for (int n = 1; n <= 30; ++n) {
            const SceneObject& floor = *region.floors[static_cast<size_t>(n)];
            const size_t enemies = EnemiesOn(floor).size();
            if (n % 10 == 0 || n == 1) {
                EXPECT_EQ(enemies, 0u) << "floor " << n;
            } else {
                EXPECT_LE(enemies, static_cast<size_t>(RegionGenerator::RoomsOfFloor(n)));
                ordinaryWithEnemies += enemies > 0;
            }
        }
    }
    EXPECT_GT(ordinaryWithEnemies, 40) << "of 4 x 27 ordinary floors";
}

// A box of the world, for telling what overlaps what.
struct Box {
    Vec2 low;
    Vec2 high;
    bool Overlaps(const Box& o) const {
        return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
    }
};

// The bodies and triggers an enemy can touch the hero with, where it was placed (its sensing
// area, the shield's aggression bounds, is no part of it).
void CollectParts(const SceneObject& o, std::vector<Box>& parts) {
    if (o.Name() == "Skeleton Shield Aggression Bounds" || !o.ActiveInHierarchy()) return;
    for (const auto& c : o.Components()) {
        const auto* collider = dynamic_cast<const engine::Collider*>(c.get());
        if (!collider || !collider->Enabled()) continue;
        const engine::Shape& shape = collider->GetShape();
        const Vec2 centre = o.LocalToWorld(shape.offset);
        const Vec2 half = shape.kind == engine::ShapeKind::Circle ? Vec2{shape.radius, shape.radius}
                                                                  : shape.size * 0.5f;
        parts.push_back({centre - half, centre + half});
    }
    for (const auto& child : o.Children()) CollectParts(*child, parts);
}

// The hero drops into a fresh floor through the door above it (at the start of a run: from the
// middle of the tower, onto floor 1) with its whole body within the door's gap, and lands on the
// floor below the gap.
TEST_F(EnemyGeneratorTest, NoEnemySpawnsOnTheHerosLandingSpotOfAFreshFloor) {
    RegionGenerator& region = *generators.regionGenerator;
    const float heroWidth = game::hero_tuning::kColliderSize.x;
    const float heroHeight = game::hero_tuning::kColliderSize.y;
    int checked = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        scene->Random().Seed(seed);
        region.Restart();
        Frame();
        const auto& doorWalls = generators.directionSignGenerator->bottomWalls;
        for (int n = 1; n <= 30; ++n) {
            const SceneObject& floor = *region.floors[static_cast<size_t>(n)];
            float dropX = 0.0f;
            float gap = heroWidth;
            if (n > 1) {
                const SceneObject* above = doorWalls[static_cast<size_t>(n - 2)].Get();
                ASSERT_NE(above, nullptr);
                dropX = above->FindChild("Door")->Position().x;
                gap = L::kDoorWidth;
            }
            const float surface = -(static_cast<float>(n) + 0.5f) * L::kRoomHeight + L::kFloorTop;
            const Box landing{{dropX - gap / 2.0f, surface},
                              {dropX + gap / 2.0f, surface + heroHeight}};
            for (SceneObject* enemy : EnemiesOn(floor)) {
                std::vector<Box> parts;
                CollectParts(*enemy, parts);
                for (const Box& part : parts) {
                    EXPECT_FALSE(part.Overlaps(landing))
                        << enemy->Name() << " on floor " << n << " (seed " << seed
                        << ") where the hero lands, around x " << dropX;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 500);
}

// Riders and shields keep out of the room the hero lands in, which on floors 1 … 9 is the whole
// floor: the first region has archers and slimes. From floor 11 on the rooms beside the landing
// hold them, 27 rolls up to floor 29; over many runs nearly every one puts every kind of enemy
// into the first three regions, slimes too.
TEST_F(EnemyGeneratorTest, ANewPlayerMeetsEveryEnemyWithinTheFirstThreeRegions) {
    RegionGenerator& region = *generators.regionGenerator;
    constexpr int kRuns = 200;
    int complete = 0;
    for (int run = 0; run < kRuns; ++run) {
        scene->Random().Seed(static_cast<uint64_t>(run) + 1);
        region.Restart();
        Frame();
        std::map<std::string, int> met;
        for (int n = 1; n < 30; ++n) {
            const SceneObject& floor = *region.floors[static_cast<size_t>(n)];
            for (const SceneObject* e : EnemiesOn(floor)) ++met[e->Name()];
            met["Slime"] += content::testing::CountActive(floor, "Slime");
        }
        complete += met.size() == 4 ? 1 : 0;
    }
    std::printf("all four enemies in the first three regions in %d of %d runs\n", complete, kRuns);
    EXPECT_GE(complete, kRuns * 9 / 10);
}

}  // namespace
}  // namespace game

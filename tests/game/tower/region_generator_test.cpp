#include "game/tower/region_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/tower/tower_fixture.h"
#include "engine/physics/collider.h"
#include "engine/store/preference_store.h"
#include "game/balances/save_keys.h"
#include "game/inhabitants/book.h"
#include "game/piece_names.h"
#include "game/tower/bottom_wall.h"
#include "game/tower/direction_sign_generator.h"
#include "game/tower/mid_wall.h"
#include "game/tower/side_wall.h"

namespace game {
namespace {

using content::testing::ChildrenNamed;
using content::testing::ChildrenWith;
using engine::SceneObject;

class RegionGeneratorTest : public content::testing::TowerTest {
protected:
    RegionGenerator& Region() { return *generators.regionGenerator; }
    // Takes a position in the list, not a floor number. The two agree straight after Restart;
    // after a step at rest floor c, entry i holds floor c - 10 + i, so entry 1 is floor 11 after a
    // step at 20. An empty slot gives null.
    SceneObject* Entry(int i) { return Region().floors[static_cast<size_t>(i)].Get(); }

    static bool IsDoorWall(const SceneObject& wall) { return wall.FindChild("Door") != nullptr; }

    // The checks every floor must pass: its name, its pieces and exactly one door.
    void ExpectFloor(int entry, int floorNum, int rooms, bool rest, bool coverWalls) {
        SCOPED_TRACE("entry " + std::to_string(entry) + ", floor " + std::to_string(floorNum));
        SceneObject* floor = Entry(entry);
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->Name(), "Floor " + std::to_string(floorNum));
        EXPECT_TRUE(floor->IsStatic());
        EXPECT_EQ(floor->Parent(), Region().region.Get());
        EXPECT_EQ(ChildrenWith<SideWall>(*floor).size(), 2u);
        const auto walls = ChildrenWith<BottomWall>(*floor);
        EXPECT_EQ(static_cast<int>(walls.size()), rooms);
        int doors = 0;
        for (const SceneObject* w : walls) doors += IsDoorWall(*w);
        EXPECT_EQ(doors, 1);
        EXPECT_EQ(static_cast<int>(ChildrenNamed(*floor, game::pieces::kBackWall.Clone()).size()),
                  rooms);
        EXPECT_EQ(static_cast<int>(ChildrenWith<MidWall>(*floor).size()), rest ? 0 : rooms - 1);
        EXPECT_EQ(ChildrenNamed(*floor, game::pieces::kRestFloor.Clone()).size(), rest ? 1u : 0u);
        const size_t covers = coverWalls ? 1u : 0u;
        EXPECT_EQ(ChildrenNamed(*floor, game::pieces::kLeftCoverWall.Clone()).size(), covers);
        EXPECT_EQ(ChildrenNamed(*floor, game::pieces::kRightCoverWall.Clone()).size(), covers);
    }
};

TEST_F(RegionGeneratorTest, EarlyStartSetsTheGeometry) {
    EXPECT_FLOAT_EQ(Region().roomWidth, 3.6f);
    EXPECT_FLOAT_EQ(Region().roomHeight, 3.3f);
    EXPECT_FLOAT_EQ(Region().roomHeightMultiplier, 0.5f);
    EXPECT_FLOAT_EQ(Region().cornerX, 1.8f);
    EXPECT_FLOAT_EQ(Region().cornerY, 3.3f);
    // Thirty floors plus slot 0, which stays empty so that entries can count from one.
    EXPECT_EQ(Region().floors.size(), 31u);
}

TEST_F(RegionGeneratorTest, RestartBuildsFloorsOneToThirtyInThreeRegions) {
    Region().Restart();
    EXPECT_EQ(Entry(0), nullptr);
    for (int n = 1; n <= 30; ++n) {
        // Integer division groups the floors by tens: floor 10 gives 9 / 10 + 1 = 1 room, floor 11
        // gives 2 and floor 30 gives 3. Cover walls belong to floors 11 and 21, the first floors
        // of a wider region; floor 1 has no narrower region above it.
        const int rooms = (n - 1) / 10 + 1;
        ExpectFloor(n, n, rooms, n % 10 == 0, n == 11 || n == 21);
    }
    EXPECT_EQ(Region().doorNum, 30);
    const auto& doorWalls = generators.directionSignGenerator->bottomWalls;
    ASSERT_EQ(doorWalls.size(), 30u);
    // The door walls are listed from the top floor down and count from zero, so index 0 belongs to
    // entry 1.
    for (int i = 0; i < 30; ++i) {
        SceneObject* wall = doorWalls[static_cast<size_t>(i)].Get();
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->Parent(), Entry(i + 1));
        EXPECT_TRUE(IsDoorWall(*wall));
    }
    EXPECT_EQ(Region().region->Name(), "Region");
    EXPECT_TRUE(Region().region->IsStatic());
}

TEST_F(RegionGeneratorTest, PiecesSitWhereTheRoomGridPutsThem) {
    Region().Restart();
    auto xsOf = [](const std::vector<SceneObject*>& pieces, float y) {
        std::vector<float> xs;
        for (const SceneObject* p : pieces) {
            EXPECT_NEAR(p->Position().y, y, 1e-3);
            xs.push_back(p->Position().x);
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    auto near = [](const std::vector<float>& got, const std::vector<float>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << i;
    };
    SceneObject& floor25 = *Entry(25);
    const auto sideWalls = ChildrenWith<SideWall>(floor25);
    near(xsOf(sideWalls, -82.5f), {-5.4f, 5.4f});
    for (SceneObject* wall : sideWalls) {
        EXPECT_EQ(wall->Get<SideWall>()->sprite->flipX, wall->Position().x < 0.0f);
    }
    near(xsOf(ChildrenWith<BottomWall>(floor25), -84.15f), {-3.6f, 0.0f, 3.6f});
    near(xsOf(ChildrenNamed(floor25, game::pieces::kBackWall.Clone()), -82.5f),
         {-3.6f, 0.0f, 3.6f});
    near(xsOf(ChildrenWith<MidWall>(floor25), -82.5f), {-1.8f, 1.8f});
    SceneObject& floor21 = *Entry(21);
    near(xsOf(ChildrenNamed(floor21, game::pieces::kLeftCoverWall.Clone()), -67.65f), {-3.6f});
    near(xsOf(ChildrenNamed(floor21, game::pieces::kRightCoverWall.Clone()), -67.65f), {3.6f});
    near(xsOf(ChildrenNamed(*Entry(30), game::pieces::kRestFloor.Clone()), -99.0f), {0.0f});
}

// One sub-region step straight after Restart: what it destroys, keeps and builds.
struct SubRegionCase {
    // The argument of GenerateSubRegion. The floors built start eleven below it, so 20 builds
    // floors 31 to 40 and 80 builds floors 91 to 100. The room count stops growing at ten, which
    // is why the steps at 90 and 200 need no cover walls.
    int restFloor;
    int rooms;
    bool coverWalls;
};

class RegionSubRegionTest : public RegionGeneratorTest,
                            public ::testing::WithParamInterface<SubRegionCase> {};

TEST_P(RegionSubRegionTest, ReplacesTheTopRegionWithOneBelow) {
    const SubRegionCase& c = GetParam();
    Region().Restart();
    // Copied because the step overwrites the list. Handles can still be asked about a destroyed
    // floor, where a raw pointer would dangle.
    std::vector<engine::ObjectHandle> before(Region().floors.begin(), Region().floors.end());
    Region().GenerateSubRegion(c.restFloor);
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(before[static_cast<size_t>(i)]) << "floor " << i << " is gone";
    // The kept floors must be the same objects moved up ten entries, not rebuilt copies.
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(Entry(i), before[static_cast<size_t>(i + 10)].Get()) << i;
    for (int i = 21; i <= 30; ++i) {
        // For a step at 20, entry 21 gives 20 + 21 - 20 + 10 = 31, and entry 30 gives 40.
        const int n = c.restFloor + i - 20 + 10;
        ExpectFloor(i, n, c.rooms, i == 30, i == 21 && c.coverWalls);
    }
    // Both counts run on over the whole tower: the ten destroyed floors are not subtracted, so 30
    // becomes 40.
    EXPECT_EQ(Region().doorNum, 40);
    EXPECT_EQ(generators.directionSignGenerator->bottomWalls.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(Steps, RegionSubRegionTest,
                         ::testing::Values(SubRegionCase{20, 4, true}, SubRegionCase{80, 10, true},
                                           SubRegionCase{90, 10, false},
                                           SubRegionCase{200, 10, false}));

// The new floors are built switched off and come into play one per physics tick, from the top,
// beginning with the second tick after the step; the next step finds them all on.
TEST_F(RegionGeneratorTest, TheNewRegionIsSwitchedOnFloorByFloorInTheTicksAfterTheStep) {
    Region().Restart();
    Region().GenerateSubRegion(20);
    auto on = [&](int entry) { return Entry(entry)->ActiveInHierarchy(); };
    for (int i = 1; i <= 20; ++i) EXPECT_TRUE(on(i)) << i;
    for (int i = 21; i <= 30; ++i) EXPECT_FALSE(on(i)) << i;
    // A slot the rolls switched on is built already, ready for its floor.
    int thorns = 0;
    for (SceneObject* w : ChildrenWith<BottomWall>(*Entry(21))) {
        for (const auto& slot : w->Get<BottomWall>()->thorn) {
            // ActiveSelf is the slot's own switch, while ActiveInHierarchy also needs its parents
            // on. A rolled slot therefore reads on by the first and off by the second until its
            // floor is switched on.
            if (!slot->ActiveSelf()) continue;
            EXPECT_FALSE(slot->ActiveInHierarchy());
            EXPECT_TRUE(slot->Get<engine::Collider>() != nullptr);
            ++thorns;
        }
    }
    EXPECT_GT(thorns, 0);
    scene->PhysicsTickOnce();
    EXPECT_FALSE(on(21)) << "the tick after the step switches on nothing";
    // After three of these ticks, entries 21, 22 and 23 are on and 24 to 30 are still off.
    for (int tick = 1; tick <= 10; ++tick) {
        scene->PhysicsTickOnce();
        for (int i = 21; i <= 30; ++i) EXPECT_EQ(on(i), i - 20 <= tick) << "tick " << tick;
    }
    Region().GenerateSubRegion(30);
    for (int i = 1; i <= 20; ++i) EXPECT_TRUE(on(i)) << i;
    // No tick has run since the step at 30, so the ten floors it built were still off. They now
    // sit at entries 11 to 20, and this step had to switch them on itself.
    Region().GenerateSubRegion(40);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_TRUE(on(i)) << "the floors of the step before are all on at the next";
    }
    // A restart takes the floors still off with the old region and builds all thirty on.
    Region().Restart();
    for (int i = 1; i <= 30; ++i) EXPECT_TRUE(on(i)) << i;
    // Twelve ticks outlast the eleven that a step's floors need, so a switching schedule left over
    // from before the restart would show here.
    for (int tick = 0; tick < 12; ++tick) scene->PhysicsTickOnce();
    for (int i = 1; i <= 30; ++i) EXPECT_TRUE(on(i)) << i;
}

TEST_F(RegionGeneratorTest, SubRegionStepsInARunKeepThirtyConsecutiveFloors) {
    Region().Restart();
    Region().GenerateSubRegion(10);  // the first rest floor builds nothing
    EXPECT_EQ(Entry(1)->Name(), "Floor 1");
    EXPECT_EQ(Region().doorNum, 30);
    for (int c = 20; c <= 90; c += 10) {
        Region().GenerateSubRegion(c);
        for (int i = 1; i <= 30; ++i) {
            ASSERT_NE(Entry(i), nullptr);
            EXPECT_EQ(Entry(i)->Name(), "Floor " + std::to_string(c - 10 + i))
                << "after rest floor " << c;
        }
        // The deepest floor has c / 10 + 2 rooms: 4 after the step at 20, 10 after 80, and after
        // 90 the cap turns 11 into 10.
        EXPECT_EQ(ChildrenWith<BottomWall>(*Entry(30)).size(),
                  static_cast<size_t>(std::min(c / 10 + 2, 10)));
    }
    Frame();  // the destroyed floors are deleted at the end of the step
    EXPECT_EQ(Region().region->Children().size(), 30u);
    EXPECT_EQ(Region().doorNum, 30 + 8 * 10);
}

TEST_F(RegionGeneratorTest, RestartReplacesTheTowerAndItsSigns) {
    Region().Restart();
    generators.directionSignGenerator->GenerateDirectionSigns();
    // A copy, so that the old signs can still be checked after Restart has worked on the
    // generator's own list.
    std::vector<engine::ObjectHandle> signs = generators.directionSignGenerator->directionSigns;
    ASSERT_FALSE(signs.empty());
    const engine::ObjectHandle oldRegion = Region().region;
    // Entry 5 is among the ten floors the step at 20 removes, so this handle empties before the
    // second Restart.
    const engine::ObjectHandle oldFloor = Region().floors[5];
    Region().GenerateSubRegion(20);
    Region().Restart();
    EXPECT_FALSE(oldRegion);
    EXPECT_FALSE(oldFloor);
    for (const auto& sign : signs) EXPECT_FALSE(sign);
    EXPECT_EQ(Region().doorNum, 30);
    EXPECT_EQ(generators.directionSignGenerator->bottomWalls.size(), 30u);
    EXPECT_EQ(Entry(1)->Name(), "Floor 1");
    Frame();
    EXPECT_EQ(Region().region->Children().size(), 30u);
}

TEST_F(RegionGeneratorTest, BoundariesFollowTheWidthOfEachRegion) {
    struct Case {
        int floor;
        float half;
    };
    // Half the width is 1.8 per room: floor 11 has two rooms and gives 3.6, floor 90 has nine and
    // gives 16.2. Floors at or below zero count as the first region, and from floor 91 on the
    // ten-room cap holds at 18.
    for (const Case& c :
         {Case{-3, 1.8f}, Case{0, 1.8f}, Case{10, 1.8f}, Case{11, 3.6f}, Case{20, 3.6f},
          Case{21, 5.4f}, Case{90, 16.2f}, Case{91, 18.0f}, Case{500, 18.0f}}) {
        EXPECT_NEAR(Region().CalculateLeftBoundary(c.floor), -c.half, 1e-4) << c.floor;
        EXPECT_NEAR(Region().CalculateRightBoundary(c.floor), c.half, 1e-4) << c.floor;
    }
}

// The rolls over every room of a long run: Restart, then rest floors 20 … 150.
TEST_F(RegionGeneratorTest, RollsOverALongRunKeepTheirRules) {
    struct Tally {
        int rooms = 0;
        int doorless = 0;
        int thorned = 0;
        int ordinary = 0;
        int slimed = 0;
        int slimeRolls = 0;
        int chests = 0;
        int merchants = 0;
    } t;
    auto survey = [&](const SceneObject& floor, int n) {
        const bool rest = n % 10 == 0;
        std::vector<const SceneObject*> doorless;
        for (SceneObject* w : ChildrenWith<BottomWall>(floor)) {
            ++t.rooms;
            const int thorns = content::testing::CountActive(*w, "Thorn");
            const int slimes = content::testing::CountActive(*w, "Slime");
            if (rest) {
                EXPECT_EQ(thorns, 0) << "rest floor " << n;
            }
            if (!rest) {
                ++t.ordinary;
                EXPECT_EQ(thorns, w->Get<BottomWall>()->thornLuck < 0.5f ? 1 : 0);
                t.thorned += thorns;
            }
            if (!rest && n % 10 == 9) {
                EXPECT_EQ(slimes, 0) << "floor " << n;
            } else {
                ++t.slimeRolls;
                EXPECT_EQ(slimes, w->Get<BottomWall>()->slimeLuck < 0.5f ? 3 : 0);
                t.slimed += slimes == 3;
            }
            if (!IsDoorWall(*w)) doorless.push_back(w);
        }
        t.doorless += static_cast<int>(doorless.size());
        auto besideADoorlessWall = [&](const SceneObject& piece, float height) {
            for (const SceneObject* w : doorless) {
                const engine::Vec2 d = piece.Position() - w->Position();
                if (std::abs(d.x) <= 1.35f + 1e-4f && std::abs(d.y - height) < 1e-3f) return true;
            }
            return false;
        };
        for (const SceneObject* chest : ChildrenNamed(floor, game::pieces::kChest.Clone())) {
            EXPECT_TRUE(besideADoorlessWall(*chest, 0.25f)) << "floor " << n;
            ++t.chests;
        }
        for (const SceneObject* merchant : ChildrenNamed(floor, game::pieces::kMerchant.Clone())) {
            EXPECT_TRUE(besideADoorlessWall(*merchant, 0.33f)) << "floor " << n;
            ++t.merchants;
        }
    };
    // A player past the first rest floor: a new player's floors 1–9 switch no thorn on.
    scene->Store().SetInt(kBestFloorKey, 10);
    Region().Restart();
    for (int i = 1; i <= 30; ++i) survey(*Entry(i), i);
    for (int c = 20; c <= 150; c += 10) {
        Region().GenerateSubRegion(c);
        Region().SwitchOnBuiltFloors();  // what the ticks after the step do, floor by floor
        for (int i = 21; i <= 30; ++i) survey(*Entry(i), c + i - 10);
    }
    ASSERT_GT(t.doorless, 800);
    auto rate = [](int hits, int of) { return static_cast<double>(hits) / of; };
    EXPECT_NEAR(rate(t.thorned, t.ordinary), 0.5, 0.05);
    EXPECT_NEAR(rate(t.slimed, t.slimeRolls), 0.5, 0.05);
    EXPECT_NEAR(rate(t.chests, t.doorless), 0.1, 0.03);
    EXPECT_NEAR(rate(t.merchants, t.doorless), 0.1, 0.03);
}

TEST_F(RegionGeneratorTest, RestFloorsCarryTheirBookUntilItIsTaken) {
    // Must be set before Restart, which decides on the books while it builds the floors.
    storyMenu->bookTaken[1] = true;  // book 2, floor 20
    Region().Restart();
    // The return type is spelled out because the two returns, a pointer and nullptr, would deduce
    // different types. A book that is missing or switched off counts as none.
    auto bookOn = [&](int n) -> const SceneObject* {
        for (SceneObject* w : ChildrenWith<BottomWall>(*Entry(n))) {
            if (SceneObject* book = w->Get<BottomWall>()->book.Get(); book && book->ActiveSelf())
                return book;
        }
        return nullptr;
    };
    ASSERT_NE(bookOn(10), nullptr);
    EXPECT_EQ(bookOn(10)->Get<Book>()->bookFloorNum, 10);
    EXPECT_TRUE(IsDoorWall(*bookOn(10)->Parent()));
    EXPECT_EQ(bookOn(20), nullptr);
    ASSERT_NE(bookOn(30), nullptr);
    for (int n = 1; n <= 30; ++n) {
        if (n % 10 != 0) {
            EXPECT_EQ(bookOn(n), nullptr) << n;
        }
    }
}

}  // namespace
}  // namespace game

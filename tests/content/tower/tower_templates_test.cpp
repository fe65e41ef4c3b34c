// The tower's templates: the names the hero's contacts rely on, the slots generation switches,
// and what the pieces cost the physics world.
#include "content/tower/tower_templates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/tower/tower_fixture.h"
#include "content/tower/tower_layout.h"
#include "engine/physics/physics_world.h"
#include "game/inhabitants/book.h"
#include "game/inhabitants/coin.h"
#include "game/inhabitants/enemies/slime.h"
#include "game/inhabitants/flame_diamond.h"
#include "game/inhabitants/thorn.h"
#include "game/piece_names.h"
#include "game/run/hero_tuning.h"
#include "game/tower/bottom_wall.h"
#include "game/tower/region_generator.h"

namespace content {
namespace {

using engine::Collider;
using engine::SceneObject;
using testing::ChildrenNamed;
using testing::MakeProbeHero;
using testing::ProbeHero;
namespace L = tower_layout;

// Wraps clones of the templates in helpers that look at colliders. None of these helpers keeps
// state, so each test clones what it needs and changes only its own copy.
class TowerTemplatesTest : public testing::TowerTest {
protected:
    // Looks at the object's own components only, not at its children. The dynamic_cast also finds
    // classes derived from Collider, and the returned pointers are borrowed from the object, so
    // they must not outlive it.
    static std::vector<Collider*> CollidersOf(const SceneObject& o) {
        std::vector<Collider*> found;
        for (const auto& c : o.Components()) {
            if (auto* col = dynamic_cast<Collider*>(c.get())) found.push_back(col);
        }
        return found;
    }
    // False for an object without colliders. A trigger on a child does not count.
    static bool HasTrigger(const SceneObject& o) {
        for (Collider* c : CollidersOf(o)) {
            if (c->IsTrigger()) return true;
        }
        return false;
    }
    // Every collider of the subtree is in the physics world exactly when it is in play.
    static void ExpectOnlyLiveCollidersInWorld(const SceneObject& root) {
        // The comparison runs both ways: a live collider missing from the world fails just as a
        // switched-off one left in it does. The object's name is printed because the recursion
        // would otherwise hide where it failed.
        for (Collider* c : CollidersOf(root)) {
            EXPECT_EQ(c->InWorld(), c->ActiveAndEnabled()) << root.Name();
        }
        for (const auto& child : root.Children()) ExpectOnlyLiveCollidersInWorld(*child);
    }
};

TEST_F(TowerTemplatesTest, BottomWallsHoldAllTheirSlotsSwitchedOff) {
    for (int variant = 0; variant <= 4; ++variant) {
        SCOPED_TRACE("bottom wall " + std::to_string(variant));
        SceneObject& root =
            CloneAt(Templates().bottomWall[static_cast<size_t>(variant)], {0.0f, 0.0f});
        const auto& wall = *root.Get<game::BottomWall>();
        // A slot's content is built when it is first switched on.
        for (const auto& slot : wall.thorn) {
            ASSERT_TRUE(slot);
            EXPECT_EQ(slot->Name(), "Thorn");
            EXPECT_FALSE(slot->ActiveSelf());
            slot->SetActive(true);
            EXPECT_TRUE(HasTrigger(*slot));
            for (const auto& look : slot->Get<game::Thorn>()->sr) EXPECT_TRUE(look);
            EXPECT_GT(slot->Position().y, L::kFloorTop);
        }
        for (const auto& slot : wall.slime) {
            ASSERT_TRUE(slot);
            EXPECT_FALSE(slot->ActiveSelf());
            slot->SetActive(true);
            EXPECT_NE(slot->Get<game::Slime>(), nullptr);
            EXPECT_LT(slot->Position().y, -L::kFloorTop);
        }
        ASSERT_TRUE(wall.book);
        EXPECT_EQ(wall.book->Name(), "Book");
        EXPECT_FALSE(wall.book->ActiveSelf());
        wall.book->SetActive(true);
        EXPECT_NE(wall.book->Get<game::Book>(), nullptr);
        EXPECT_TRUE(HasTrigger(*wall.book));
        // The refill pads lie on the whole surface but for the door's gap.
        float padWidth = 0.0f;
        for (SceneObject* pad : ChildrenNamed(root, "Jump Count Restart")) {
            EXPECT_TRUE(HasTrigger(*pad));
            padWidth += CollidersOf(*pad)[0]->GetShape().size.x;
        }
        EXPECT_NEAR(padWidth, variant == 0 ? 3.4f : 3.4f - L::kDoorWidth, 1e-4f);
        SceneObject* door = root.FindChild("Door");
        EXPECT_EQ(door != nullptr, variant != 0);
        EXPECT_EQ(ChildrenNamed(root, game::pieces::kRoomCoin.Clone()).size(),
                  variant == 0 ? 3u : 0u);
        for (SceneObject* coin : ChildrenNamed(root, game::pieces::kRoomCoin.Clone())) {
            EXPECT_NE(coin->Get<game::Coin>(), nullptr);
            EXPECT_FALSE(coin->Get<Collider>()->Enabled());
        }
        // Every room offers two hearts, so a floor gives back more the more rooms it crosses.
        SceneObject* heart = root.FindChild("Heart");
        ASSERT_NE(heart, nullptr) << variant;
        EXPECT_EQ(ChildrenNamed(root, "Heart").size(), 2u) << variant;
        if (!door) continue;
        bool solid = false;
        bool trigger = false;
        for (Collider* c : CollidersOf(*door)) (c->IsTrigger() ? trigger : solid) = true;
        EXPECT_TRUE(solid && trigger);
        // The amulet's sign points to this door from anywhere on its floor.
        SceneObject* sight = root.FindChild(game::pieces::kAmuletTrigger);
        ASSERT_NE(sight, nullptr);
        EXPECT_EQ(sight->Position().x, door->Position().x);
        ASSERT_EQ(CollidersOf(*sight).size(), 1u);
        const Collider& area = *CollidersOf(*sight)[0];
        EXPECT_TRUE(area.IsTrigger());
        EXPECT_GE(area.GetShape().size.x / 2.0f, game::RegionGenerator::kMaxRooms * L::kRoomWidth);
        EXPECT_NEAR(sight->Position().y - area.GetShape().size.y / 2.0f, L::kFloorTop, 1e-4f);
        EXPECT_NEAR(area.GetShape().size.y, L::kInteriorHeight, 1e-4f);
        // No slot hangs over the door's gap, so nothing floats once the door is broken.
        for (const auto& slot : wall.thorn)
            EXPECT_GE(std::abs(slot->Position().x - door->Position().x), 0.7f);
        for (const auto& slot : wall.slime)
            EXPECT_GE(std::abs(slot->Position().x - door->Position().x), 0.7f);
        for (const auto& particle : heart->Get<game::FlameDiamond>()->flameParticle)
            EXPECT_TRUE(particle.build);
        EXPECT_TRUE(HasTrigger(*heart));
    }
}

TEST_F(TowerTemplatesTest, SwitchedOffSlotsStayOutOfThePhysicsWorld) {
    // A frame runs before the count is taken, so the baseline is that of a scene that has already
    // been stepped.
    Frame();
    const size_t bodies = scene->Physics().BodyCount();
    SceneObject& root = CloneAt(Templates().bottomWall[2], {0.0f, 0.0f});
    EXPECT_EQ(scene->Physics().BodyCount(), bodies + 1) << "one wall, one body";
    ExpectOnlyLiveCollidersInWorld(root);
    game::BottomWall& wall = *root.Get<game::BottomWall>();
    // Index 3 needs a wall with at least four thorn slots.
    wall.thorn[3]->SetActive(true);
    wall.book->SetActive(true);
    // The subtree check alone would also pass if the thorn had stayed inactive and out of the
    // world, so its entry is checked by itself.
    EXPECT_TRUE(wall.thorn[3]->Get<Collider>()->InWorld());
    ExpectOnlyLiveCollidersInWorld(root);
    // The count is unchanged although the thorn's collider is now in the world: switched-on slots
    // add colliders, not bodies of their own.
    EXPECT_EQ(scene->Physics().BodyCount(), bodies + 1);
}

TEST_F(TowerTemplatesTest, ClonesCarryTheNamesTheHeroRecognises) {
    EXPECT_EQ(CloneAt(Templates().chest, {}).Name(), game::pieces::kChest.Clone());
    EXPECT_EQ(CloneAt(Templates().merchant, {}).Name(), game::pieces::kMerchant.Clone());
    EXPECT_EQ(CloneAt(Templates().restFloor, {}).Name(), game::pieces::kRestFloor.Clone());
    EXPECT_TRUE(HasTrigger(CloneAt(Templates().merchant, {})));
    SceneObject& side = CloneAt(Templates().sideWall, {});
    const auto claws = ChildrenNamed(side, "Mantis Claw");
    ASSERT_EQ(claws.size(), 2u);
    EXPECT_LT(claws[0]->Position().x * claws[1]->Position().x, 0.0f) << "one strip on each face";
    for (const auto& mid : Templates().midWall) {
        for (SceneObject* claw : ChildrenNamed(CloneAt(mid, {}), "Mantis Claw"))
            EXPECT_TRUE(HasTrigger(*claw));
    }
}

TEST_F(TowerTemplatesTest, PickupsInARoomTakeAHop) {
    CloneAt(Templates().bottomWall[0], {0.0f, 0.0f});
    const float standing = L::kFloorTop + 0.25f;
    ProbeHero& still = MakeProbeHero(*scene, {0.0f, standing});
    Frames(30);
    EXPECT_FALSE(still.Touched(game::pieces::kRoomCoin.Clone()));
    scene->Destroy(still.Object());
    ProbeHero& hopper = MakeProbeHero(*scene, {-1.0f, standing});
    Frames(2);
    ASSERT_TRUE(hopper.Jump(true));
    Frames(25);
    EXPECT_TRUE(hopper.Touched(game::pieces::kRoomCoin.Clone()));
    EXPECT_TRUE(hopper.Touched("Heart")) << "the left heart lies on the way to the coins";
    scene->Destroy(hopper.Object());
    ProbeHero& toTheHeart = MakeProbeHero(*scene, {0.0f, standing});
    Frames(2);
    ASSERT_TRUE(toTheHeart.Jump(true));
    Frames(25);
    EXPECT_TRUE(toTheHeart.Touched("Heart"));
}

class TowerRestFloorTest : public TowerTemplatesTest {
protected:
    // The fixture is built anew for each test, so each one gets a restarted tower and doors
    // destroyed in one test are not missing in the next.
    TowerRestFloorTest() { generators.regionGenerator->Restart(); }
    // The number is used directly as the index into the generator's floors, so it must lie within
    // them.
    SceneObject& Floor(int n) {
        return *generators.regionGenerator->floors[static_cast<size_t>(n)].Get();
    }
};

// Through every door of a fresh tower, from anywhere in its gap, the hero drops into the floor
// below, also where a region widens under cover walls and mid walls, and one that lands on a
// rest floor stays inside its trigger. (That the hero's own handler then names the right rest
// floor is checked with the real hero in tests/content/scene/deep_run_test.cpp.)
TEST_F(TowerRestFloorTest, EveryDoorDropsTheHeroIntoTheFloorBelow) {
    // The hero fits through the gap with its centre up to this far from the door's centre.
    const float corridor = (L::kDoorWidth - game::hero_tuning::kColliderSize.x) / 2.0f - 0.01f;
    for (int n = 1; n < 30; ++n) {
        SceneObject* door = nullptr;
        for (SceneObject* w : testing::ChildrenWith<game::BottomWall>(Floor(n))) {
            if (!door) door = w->FindChild("Door");
        }
        ASSERT_NE(door, nullptr);
        const engine::Vec2 at = door->Position();
        scene->Destroy(*door);
        for (float dx : {-corridor, 0.0f, corridor}) {
            SCOPED_TRACE("door of floor " + std::to_string(n) + ", " + std::to_string(dx) +
                         " off its centre");
            ProbeHero& probe = MakeProbeHero(*scene, {at.x + dx, at.y + 0.45f});
            Frames(45);
            EXPECT_LT(probe.Object().Position().y,
                      -(static_cast<float>(n) + 0.5f) * L::kRoomHeight);
            if ((n + 1) % 10 == 0) {
                EXPECT_TRUE(probe.Touched(game::pieces::kRestFloor.Clone()));
                EXPECT_EQ(std::count(probe.ended.begin(), probe.ended.end(),
                                     game::pieces::kRestFloor.Clone()),
                          0)
                    << "standing on the rest floor stays inside it";
            }
            scene->Destroy(probe.Object());
            Frame();
        }
    }
}

TEST_F(TowerRestFloorTest, CoversTheWholeHall) {
    const float floorSurface = -30.0f * L::kRoomHeight - L::kInteriorHeight / 2.0f;
    for (float x : {-4.95f, -3.0f, -1.8f, 0.0f, 2.2f, 4.95f}) {
        ProbeHero& probe = MakeProbeHero(*scene, {x, floorSurface + 0.26f});
        Frames(5);
        EXPECT_TRUE(probe.Touched(game::pieces::kRestFloor.Clone())) << x;
        scene->Destroy(probe.Object());
    }
}

}  // namespace
}  // namespace content

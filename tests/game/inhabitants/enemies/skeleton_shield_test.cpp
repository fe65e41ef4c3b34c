// The skeleton shield: how it walks, faces and strikes, and the attack animation's collider.
#include "game/inhabitants/enemies/skeleton_shield.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/tower/tower_layout.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "game/inhabitants/enemies/enemy_fixture.h"
#include "game/inhabitants/enemies/skeleton_shield_attack_started.h"
#include "game/piece_names.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;

class SkeletonShieldTest : public testing::EnemyTest {
protected:
    // The frame at the end of the body lets the components start before a test moves the shield or
    // sets its flags.
    SkeletonShieldTest() : root(&Place(Templates().skeletonShield, {0.0f, 0.0f})) {
        shield = root->Get<SkeletonShield>();
        Frame();  // started
    }
    // The moving part at lx from the room's centre, the hero dx beside it, out of its reach.
    void Stand(float lx, float dx) {
        // The root stands at x 0, so the local lx is also the world x, and lx + dx puts the hero
        // exactly dx away. Its height of 5 keeps the bodies apart while the horizontal offset
        // still counts.
        shield->skeletonShieldMovement->SetLocalPosition({lx, 0.0f});
        HeroAt({lx + dx, 5.0f});
    }
    float VelocityX() const {
        return shield->skeletonShieldMovement->Get<engine::RigidBody>()->Velocity().x;
    }
    bool FacesLeft() const {
        return shield->skeletonShieldSprite->Get<engine::SpriteRenderer>()->flipX;
    }
    const std::string& State() const {
        return shield->skeletonShieldSprite->Get<engine::AnimationPlayer>()->CurrentState();
    }
    SkeletonShieldAttackStarted& Flag() const {
        return *shield->skeletonShieldSprite->Get<SkeletonShieldAttackStarted>();
    }

    SceneObject* root;
    SkeletonShield* shield = nullptr;
};

// One standing position and the velocity, facing and animation state expected a single frame
// later.
struct Case {
    const char* name;
    float lx;
    float dx;  // the hero's x minus the shield's
    float velocityX;
    bool facesLeft;
    const char* state;
};

class ShieldMoveTest : public SkeletonShieldTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ShieldMoveTest, WalksFacesAndStrikesAsTheHeroStands) {
    const Case& c = GetParam();
    // Set by hand, since a shield that is not aggroed idles wherever the hero stands.
    shield->aggroed = true;
    Stand(c.lx, c.dx);
    Frame();
    EXPECT_FLOAT_EQ(VelocityX(), c.velocityX);
    EXPECT_EQ(FacesLeft(), c.facesLeft);
    EXPECT_EQ(State(), c.state);
}

// At 0.1 away the shield halts and strikes, at 1.0 it walks at 1.5. The reach blocks only the
// outward way: at 1.35 with the hero to the right it stops, with the hero to the left it walks
// back at -1.5. A hero exactly on top counts as right, so the sprite is not mirrored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShieldMoveTest,
    ::testing::Values(
        Case{"HeroRight", 0.0f, 1.0f, 1.5f, false, SkeletonShield::kRunState},
        Case{"HeroLeft", 0.0f, -1.0f, -1.5f, true, SkeletonShield::kRunState},
        // At its reach it stops but still faces the hero.
        Case{"AtRightReach", 1.35f, 1.0f, 0.0f, false, SkeletonShield::kIdleState},
        Case{"AtLeftReach", -1.35f, -1.0f, 0.0f, true, SkeletonShield::kIdleState},
        Case{"BackFromTheRightReach", 1.35f, -1.0f, -1.5f, true, SkeletonShield::kRunState},
        Case{"WithinOnTheRight", 0.0f, 0.1f, 0.0f, false, SkeletonShield::kAttackState},
        Case{"WithinOnTheLeft", 0.0f, -0.1f, 0.0f, true, SkeletonShield::kAttackState},
        Case{"RightOnTop", 0.5f, 0.0f, 0.0f, false, SkeletonShield::kAttackState}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(SkeletonShieldTest, StandsIdleUnlessAggroedAndInPlay) {
    Stand(0.0f, 1.0f);
    Frame();
    EXPECT_EQ(State(), SkeletonShield::kIdleState);
    EXPECT_FLOAT_EQ(VelocityX(), 0.0f);
    // From here on the shield is aggroed, so the menu and then the rest floor must each hold it
    // back on their own.
    shield->aggroed = true;
    ui->menuOpen = true;
    Frame();
    EXPECT_EQ(State(), SkeletonShield::kIdleState);
    ui->menuOpen = false;
    stats->onRestFloor = true;
    Frame();
    EXPECT_EQ(State(), SkeletonShield::kIdleState);
    EXPECT_FLOAT_EQ(VelocityX(), 0.0f);
}

// The attack holds the flag while it plays and opens the facing collider for the blow only.
TEST_F(SkeletonShieldTest, TheStrikeOpensTheFacingColliderDuringTheBlow) {
    shield->aggroed = true;
    Stand(0.0f, -0.1f);
    Frame();
    ASSERT_EQ(State(), SkeletonShield::kAttackState);
    EXPECT_TRUE(Flag().attackStarted);
    // The sprite's component and the shield keep separate flags of the same name; a started strike
    // raises both.
    EXPECT_TRUE(shield->attackStarted);
    EXPECT_FALSE(shield->attackColliderLeft->ActiveSelf());
    // The collider is closed on the first frame of the attack, open 0.28 s later and closed again
    // after another 0.2 s, while the flag outlasts the blow.
    Seconds(0.28f);
    EXPECT_TRUE(shield->attackColliderLeft->ActiveSelf()) << "facing left, it strikes left";
    EXPECT_FALSE(shield->attackColliderRight->ActiveSelf());
    Seconds(0.2f);
    EXPECT_FALSE(shield->attackColliderLeft->ActiveSelf());
    EXPECT_TRUE(Flag().attackStarted);
    shield->aggroed = false;  // the hero leaves: the attack ends, the shield idles
    Seconds(0.1f);
    EXPECT_FALSE(Flag().attackStarted);
}

TEST_F(SkeletonShieldTest, AnAttackRunningOnTheSpriteIsNotRestarted) {
    Seconds(0.3f);  // mid-way through an idle pass
    // Raised by hand to stand in for a running attack while the sprite still plays idle. The hero
    // is near enough to be struck, so only this flag keeps the shield from starting an attack
    // state.
    Flag().attackStarted = true;
    shield->aggroed = true;
    Stand(0.0f, 0.05f);
    Frame();
    EXPECT_EQ(State(), SkeletonShield::kIdleState);
    EXPECT_FALSE(shield->attackStarted);
}

TEST_F(SkeletonShieldTest, WalksNoFurtherThanItsReach) {
    shield->aggroed = true;
    Stand(0.0f, 5.0f);
    Seconds(2.0f);
    const float lx = shield->skeletonShieldMovement->LocalPosition().x;
    EXPECT_GE(lx, SkeletonShield::kReach);
    // Two seconds at 1.5 would carry it 3 units, far past the reach. It stops once the reach is
    // met or passed, and a step of 0.02 s moves it 0.03, so the overshoot stays under 0.05.
    EXPECT_LT(lx, SkeletonShield::kReach + 0.05f);
    EXPECT_EQ(State(), SkeletonShield::kIdleState);
}

// On a door wall the shield keeps off the door: whichever side the hero is on, even beyond the
// hole, it never walks out over the gap, so a broken door's hole stays open to fall through. On
// the other side it walks its full reach.
class ShieldOnDoorWallTest : public testing::EnemyTest,
                             public ::testing::WithParamInterface<int> {};

TEST_P(ShieldOnDoorWallTest, StopsAtTheDoorsGapAndWalksItsReachAwayFromIt) {
    namespace L = content::tower_layout;
    const int variant = GetParam();
    SceneObject& wall = CloneAt(Templates().bottomWall[static_cast<size_t>(variant)], {0.0f, 0.0f});
    generators.enemyGenerator->GenerateSkeletonShield(*floor, wall, {});
    auto* shield = FindLive(game::pieces::kSkeletonShield.Clone())->Get<SkeletonShield>();
    ASSERT_NE(shield, nullptr);
    Frame();
    const float doorX = L::kDoorWalls[static_cast<size_t>(variant - 1)].doorX;
    const float side = doorX > 0.0f ? 1.0f : -1.0f;
    const float nearEdge = std::abs(doorX) - L::kDoorWidth / 2.0f;
    const float halfWidth = L::kShieldTrigger.x / 2.0f;
    const float oneTick = SkeletonShield::kSpeed * engine::Scene::kPhysicsStep;
    shield->aggroed = true;

    // The hero beside the wall, past the hole (where a ledge would be).
    HeroAt({side * 1.5f, 0.6f});
    Seconds(2.0f);
    const float towardDoor = side * shield->skeletonShieldMovement->LocalPosition().x;
    EXPECT_LE(towardDoor + halfWidth, nearEdge + oneTick + 1e-4f) << "its body over the gap";
    EXPECT_GE(towardDoor + halfWidth, nearEdge - 1e-4f) << "it comes up to the gap's edge";

    HeroAt({-side * 5.0f, 0.6f});
    Seconds(3.0f);
    const float awayFromDoor = -side * shield->skeletonShieldMovement->LocalPosition().x;
    EXPECT_GE(awayFromDoor, SkeletonShield::kReach);
    EXPECT_LT(awayFromDoor, SkeletonShield::kReach + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(DoorWalls, ShieldOnDoorWallTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace game

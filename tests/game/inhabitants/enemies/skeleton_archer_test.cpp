// The skeleton archer: its attack rhythm, the arrow it looses at the hero, and the arrow's end.
#include "game/inhabitants/enemies/skeleton_archer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "game/inhabitants/enemies/arrow.h"
#include "game/inhabitants/enemies/enemy_fixture.h"
#include "game/inhabitants/enemies/skeleton_archer_sprite.h"
#include "game/piece_names.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr std::string_view kArrow = game::pieces::kArrow.Clone();

// One aim: d is the direction handed to the archer's two static functions, degrees and impulse are
// what they must return for it.
struct Aim {
    const char* name;
    Vec2 d;
    float degrees;
    Vec2 impulse;
};

class ArrowAimTest : public ::testing::TestWithParam<Aim> {};

TEST_P(ArrowAimTest, PointsAlongTheAimWithinNinetyDegrees) {
    const Aim& aim = GetParam();
    // The angle stays within ninety degrees either way, so opposite aims share it: {1, 1} and {-1,
    // -1} both give 45. The impulse tells them apart.
    const float angle = SkeletonArcher::ArrowAngle(aim.d);
    // Checked first and fatally, since a zero aim is where a division of zero by zero would show
    // up.
    ASSERT_FALSE(std::isnan(angle));
    EXPECT_NEAR(angle, aim.degrees, 1e-4f);
    const Vec2 impulse = SkeletonArcher::ArrowImpulse(aim.d);
    EXPECT_NEAR(impulse.x, aim.impulse.x, 1e-4f);
    EXPECT_NEAR(impulse.y, aim.impulse.y, 1e-4f);
}

// Whatever the distance, the impulse has length 4: {-3, 3} is about 4.243 long, and scaling by 4 /
// 4.243 gives {-2.828, 2.828}. An aim as short as 0.000001 counts as no aim and yields zero.
INSTANTIATE_TEST_SUITE_P(
    Aims, ArrowAimTest,
    ::testing::Values(Aim{"UpRight", {1, 1}, 45.0f, {2.828427f, 2.828427f}},
                      Aim{"DownLeft", {-1, -1}, 45.0f, {-2.828427f, -2.828427f}},
                      Aim{"UpLeft", {-3, 3}, -45.0f, {-2.828427f, 2.828427f}},
                      Aim{"Above", {0, 2}, 90.0f, {0, 4}}, Aim{"Below", {0, -2}, -90.0f, {0, -4}},
                      // The hero exactly on the archer: no direction, no NaN, no push.
                      Aim{"OnTheArcher", {0, 0}, 0.0f, {0, 0}},
                      Aim{"AlmostOnTheArcher", {0.000001f, 0}, 0.0f, {0, 0}}),
    [](const auto& c) { return std::string(c.param.name); });

class SkeletonArcherTest : public testing::EnemyTest {
protected:
    SceneObject& Archer(Vec2 at) { return Place(Templates().skeletonArcher, at); }
    static engine::AnimationPlayer& Animation(SceneObject& archer) {
        return *archer.FindChild("Sprite")->Get<engine::AnimationPlayer>();
    }
};

// Every 3 s the bow is drawn, and the arrow leaves 0.46 s into the draw.
TEST_F(SkeletonArcherTest, AttacksEveryThreeSecondsAndLoosesTheArrowIntoTheDraw) {
    SceneObject& archer = Archer({0.0f, 0.0f});
    HeroAt({3.0f, 0.0f});
    Seconds(2.9f);
    EXPECT_FALSE(Animation(archer).IsPlaying(SkeletonArcherSprite::kAttackState));
    Seconds(0.14f);
    EXPECT_TRUE(Animation(archer).IsPlaying(SkeletonArcherSprite::kAttackState));
    EXPECT_EQ(Live(kArrow), 0);
    // 2.9 + 0.14 + 0.44 = 3.48 s in all, just past the release at 3.46 s.
    Seconds(0.44f);
    EXPECT_EQ(Live(kArrow), 1);
}

struct Pause {
    const char* name;
    bool menuOpen;
    bool onRestFloor;
};

// The enemy fixture already derives from the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring that base in a second time.
class ArcherPauseTest : public SkeletonArcherTest, public ::testing::WithParamInterface<Pause> {};

// Paused, the bow is still drawn on time but no arrow leaves.
TEST_P(ArcherPauseTest, DrawsTheBowButShootsNothing) {
    SceneObject& archer = Archer({0.0f, 0.0f});
    HeroAt({3.0f, 0.0f});
    ui->menuOpen = GetParam().menuOpen;
    stats->onRestFloor = GetParam().onRestFloor;
    Seconds(3.1f);
    EXPECT_TRUE(Animation(archer).IsPlaying(SkeletonArcherSprite::kAttackState));
    // Brings the total to 7.1 s, past a second draw at 6 s and its release at 6.46 s, so two
    // chances to shoot have gone by.
    Seconds(4.0f);
    EXPECT_EQ(Live(kArrow), 0);
}

INSTANTIATE_TEST_SUITE_P(Pauses, ArcherPauseTest,
                         ::testing::Values(Pause{"MenuOpen", true, false},
                                           Pause{"RestFloor", false, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SkeletonArcherTest, TheArrowFliesAtTheHeroAndSticksInIt) {
    Archer({0.0f, 0.0f});
    HeroAt({-2.0f, -1.0f});
    // The arrow leaves at about 3.46 s, which gives it 0.44 s to arrive, yet the check comes
    // before a stuck arrow's one second is over.
    Seconds(3.9f);
    SceneObject* arrow = FindLive(kArrow);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Parent(), &hero->Object());
    EXPECT_TRUE(arrow->Get<engine::SpriteRenderer>()->flipX) << "shot to the left";
    // The aim {-2, -1} has slope 0.5, so the rotation is about 26.57 degrees; the leftward
    // direction shows in flipX instead.
    EXPECT_NEAR(arrow->Rotation(), std::atan(0.5f) * 180.0f / 3.1415927f, 0.01f);
}

TEST_F(SkeletonArcherTest, AnArrowInAWallStaysASecondWithoutItsGlow) {
    SceneObject& wall = CloneAt(Templates().sideWall, {1.5f, 0.0f});
    SceneObject& arrow = CloneAt(Templates().arrow, {0.0f, 0.0f});
    arrow.Get<engine::RigidBody>()->AddImpulse({4.0f, 0.0f});
    Seconds(0.3f);
    // Fatal, because the checks below make sense only for an arrow that has struck the wall.
    ASSERT_EQ(arrow.Parent(), &wall);
    EXPECT_EQ(arrow.FindChild("Back Glow"), nullptr);
    EXPECT_FALSE(arrow.Get<engine::RigidBody>()->Enabled()) << "out of the world for good";
    EXPECT_FALSE(arrow.Get<engine::Collider>()->Enabled());
    Seconds(0.8f);
    EXPECT_EQ(Live(kArrow), 1);
    // The arrow struck within the first 0.3 s, so it still exists at 1.1 s and must be gone by 1.4
    // s. From here it is counted by name, as the reference may no longer be used.
    Seconds(0.3f);
    EXPECT_EQ(Live(kArrow), 0);
}

TEST_F(SkeletonArcherTest, AnArrowThatHitsNothingEndsAfterTenSeconds) {
    // Launched without an archer, so it is the only arrow in the scene and the count speaks for it
    // alone.
    CloneAt(Templates().arrow, {0.0f, 0.0f}).Get<engine::RigidBody>()->AddImpulse({4.0f, 0.0f});
    Seconds(9.9f);
    EXPECT_EQ(Live(kArrow), 1);
    Seconds(0.2f);
    EXPECT_EQ(Live(kArrow), 0);
}

TEST_F(SkeletonArcherTest, TheSpriteFacesTheHero) {
    SceneObject& archer = Archer({0.0f, 0.0f});
    auto& sprite = *archer.FindChild("Sprite")->Get<engine::SpriteRenderer>();
    // The hero is far above, so the facing has to come from the horizontal side alone.
    HeroAt({-1.0f, 5.0f});
    Frame();
    EXPECT_TRUE(sprite.flipX);
    HeroAt({1.0f, 5.0f});
    Frame();
    EXPECT_FALSE(sprite.flipX);
}

}  // namespace
}  // namespace game

// Slimes drip every 2 s of active play; their pieces stick to what they hit and end by their own
// timers.
#include "game/inhabitants/enemies/slime.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/inhabitants/enemies/enemy_fixture.h"
#include "game/inhabitants/enemies/slime_piece.h"
#include "game/piece_names.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr std::string_view kPiece = game::pieces::kSlimePiece.Clone();

class SlimeTest : public testing::EnemyTest {
protected:
    // A slime high in the air over nothing, so its pieces fall freely.
    SceneObject& HangingSlime() { return Place(Templates().slime, {0.0f, 20.0f}); }
};

TEST_F(SlimeTest, DripsOnePieceEveryTwoSecondsOfPlayTheFirstAfterTwo) {
    HangingSlime();
    Seconds(1.96f);
    EXPECT_EQ(Live(kPiece), 0);
    Seconds(0.06f);
    EXPECT_EQ(Live(kPiece), 1);
    // Total 4.06 s. The first piece, about two seconds old, is still falling, so both pieces are
    // counted.
    Seconds(2.04f);
    EXPECT_EQ(Live(kPiece), 2);
}

struct Pause {
    const char* name;
    bool menuOpen;
    bool onRestFloor;
};

// Adds the parameter to a fixture that already is a gtest test, so the hanging slime can be shared
// with the plain tests.
class SlimePauseTest : public SlimeTest, public ::testing::WithParamInterface<Pause> {};

// The timer stands still while paused: after 1.5 s of play and any pause, the first piece comes
// 0.5 s into play again.
TEST_P(SlimePauseTest, TheTimerStandsStillWhilePaused) {
    HangingSlime();
    Seconds(1.5f);
    ui->menuOpen = GetParam().menuOpen;
    stats->onRestFloor = GetParam().onRestFloor;
    // A timer that kept running would reach 6.5 s here and have dripped at 2, 4 and 6 s, so a
    // count of zero proves that it stood still.
    Seconds(5.0f);
    EXPECT_EQ(Live(kPiece), 0);
    ui->menuOpen = false;
    stats->onRestFloor = false;
    Seconds(0.46f);
    EXPECT_EQ(Live(kPiece), 0);
    // Play time is now 1.5 + 0.46 + 0.06 = 2.02 s, with the pause left out.
    Seconds(0.06f);
    EXPECT_EQ(Live(kPiece), 1);
}

INSTANTIATE_TEST_SUITE_P(Pauses, SlimePauseTest,
                         ::testing::Values(Pause{"MenuOpen", true, false},
                                           Pause{"RestFloor", false, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SlimeTest, APieceSticksToTheWallItFallsOnAndIsGoneASecondLater) {
    SceneObject& wall = CloneAt(Templates().bottomWall[0], {0.0f, 0.0f});
    SceneObject& piece = CloneAt(Templates().slimePiece, {0.1f, 1.0f});
    Seconds(0.6f);
    ASSERT_EQ(piece.Parent(), &wall) << "it hangs on the wall now";
    EXPECT_FALSE(piece.Get<engine::Collider>()->Enabled());
    EXPECT_FALSE(piece.Get<engine::RigidBody>()->Enabled()) << "its body was removed";
    // A copy of the position, so later movement would show in the comparison.
    const Vec2 stuckAt = piece.Position();
    Seconds(0.5f);
    EXPECT_EQ(piece.Position(), stuckAt);
    // 1.7 s after the start. The piece landed within the first 0.6 s, so its second on the wall
    // has run out.
    Seconds(0.6f);
    EXPECT_EQ(Live(kPiece), 0);
}

TEST_F(SlimeTest, APieceTouchingAnotherPieceKeepsFalling) {
    SceneObject& lower = CloneAt(Templates().slimePiece, {0.0f, 10.0f});
    // Without gravity the lower piece hangs in place as an obstacle, while the upper one falls
    // onto it from 0.6 above, nearly in line.
    lower.Get<engine::RigidBody>()->SetGravityScale(0.0f);
    SceneObject& upper = CloneAt(Templates().slimePiece, {0.02f, 10.6f});
    Seconds(1.0f);
    // A piece that had stuck would have a parent; this one is still a root object.
    EXPECT_EQ(upper.Parent(), nullptr);
    EXPECT_NE(upper.Get<engine::RigidBody>(), nullptr);
    EXPECT_LT(upper.Position().y, 9.8f) << "it fell past the other piece";
}

TEST_F(SlimeTest, APieceThatHitsNothingEndsSevenSecondsAfterItsBirth) {
    // So high that nothing is met on the way and only the lifetime can end it.
    CloneAt(Templates().slimePiece, {0.0f, 500.0f});
    Seconds(6.9f);
    EXPECT_EQ(Live(kPiece), 1);
    Seconds(0.2f);
    EXPECT_EQ(Live(kPiece), 0);
}

TEST_F(SlimeTest, ADripOnTheHeroSticksToIt) {
    HangingSlime();
    HeroAt({0.0f, 19.0f});
    // The drip comes at 2 s, leaving 0.6 s to fall to the hero one unit below. Waiting much longer
    // would outlast the second that a stuck piece remains.
    Seconds(2.6f);
    SceneObject* piece = FindLive(kPiece);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Parent(), &hero->Object());
}

}  // namespace
}  // namespace game

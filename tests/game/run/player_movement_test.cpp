#include <cmath>

#include "game/tower/region_generator.h"
#include "run_fixture.h"

namespace game {
namespace {

using testing::RunTest;
using PlayerMovementTest = RunTest;

// The velocity after one physics step from a standing start: gravity 9.81 × 4, then Box2D's
// linear damping of 3 over the 0.02 s step.
engine::Vec2 AfterOneTick(engine::Vec2 impulse) {
    const float h = engine::Scene::kPhysicsStep;
    // The damping divides by 1.06, after gravity has taken 0.7848 from the vertical speed. An
    // impulse of (5, 7) thus becomes about (4.717, 5.863).
    const float damping = 1.0f / (1.0f + h * 3.0f);
    return {impulse.x * damping, (impulse.y - h * 9.81f * 4.0f) * damping};
}

// Even a refused jump marks the hero as in the air and turns it. Facing right and inAir false are
// set first so that both changes can be seen.
TEST_F(PlayerMovementTest, JumpWithNoJumpsLeftOnlySetsInAirAndTurnsTheSprite) {
    stats->jumpCount = 0;
    control->directionRight = true;
    control->inAir = false;
    body->SetGravityScale(0.0f);

    ui->LeftJumpButtonDown();

    EXPECT_TRUE(control->inAir);
    EXPECT_EQ(stats->jumpCount, 0);
    EXPECT_EQ(body->Velocity(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_FALSE(control->_jumpSoundFX->IsPlaying());
    EXPECT_EQ(HeroAnimation().CurrentState(), "Player Idle");
    EXPECT_EQ(CountNamed("Green Particle(Clone)"), 0);
    // The button changes only the direction; the sprites are read after a tick has passed it on to
    // them.
    Frame();
    EXPECT_TRUE(control->playerSprite()->Get<engine::SpriteRenderer>()->flipX) << "faces left";
    for (engine::SceneObject* sprite : control->characterSprite) {
        EXPECT_TRUE(sprite->Get<engine::SpriteRenderer>()->flipX)
            << "inactive sprites turn as well";
    }
}

// Unlike a hero without jumps, a dead one doesn't even get inAir set. Only the direction follows
// the button.
TEST_F(PlayerMovementTest, DeadHeroJumpChangesNothingButTheFacing) {
    stats->dead = true;
    control->inAir = false;
    control->directionRight = false;
    ui->RightJumpButtonDown();
    EXPECT_FALSE(control->inAir);
    EXPECT_EQ(stats->jumpCount, 2);
    EXPECT_TRUE(control->directionRight);
    EXPECT_FALSE(control->_jumpSoundFX->IsPlaying());
}

// Slime halves the impulse on both axes and swaps the sound, but the jump still costs one and
// throws the same ten particles.
TEST_F(PlayerMovementTest, JumpImpulseSoundAndBudget) {
    struct Case {
        bool right;
        bool slimed;
        engine::Vec2 impulse;
    };
    for (const Case& c : {Case{true, false, {5.0f, 7.0f}}, Case{false, false, {-5.0f, 7.0f}},
                          Case{true, true, {2.5f, 3.5f}}, Case{false, true, {-2.5f, 3.5f}}}) {
        SCOPED_TRACE(::testing::Message() << "right " << c.right << " slimed " << c.slimed);
        body->SetVelocity({3.0f, -8.0f});  // a jump starts from rest whatever the hero did before
        stats->slimed = c.slimed;
        stats->jumpCount = 2;
        // Particles of earlier cases may still be alive, so only the difference is compared.
        const int particlesBefore = CountNamed("Green Particle(Clone)");
        control->_jumpSoundFX->Stop();
        control->_slimedJumpSoundFX->Stop();

        c.right ? control->RightJump() : control->LeftJump();

        EXPECT_EQ(stats->jumpCount, 1);
        EXPECT_EQ(control->_slimedJumpSoundFX->IsPlaying(), c.slimed);
        EXPECT_EQ(control->_jumpSoundFX->IsPlaying(), !c.slimed);
        EXPECT_EQ(HeroAnimation().CurrentState(), "Player Pre-Jump");
        EXPECT_EQ(CountNamed("Green Particle(Clone)") - particlesBefore, 10);
        // One physics step turns the impulse into the velocity that AfterOneTick predicts.
        Frame();
        const engine::Vec2 expected = AfterOneTick(c.impulse);
        EXPECT_NEAR(body->Velocity().x, expected.x, 1e-3f);
        EXPECT_NEAR(body->Velocity().y, expected.y, 1e-3f);
    }
}

// A jump toward the blocked side costs nothing from the budget, so both jumps are still there for
// the other side.
TEST_F(PlayerMovementTest, BlockedSideRefusesTheJumpButTheOtherSideWorks) {
    control->leftJumpable = false;
    control->LeftJump();
    EXPECT_EQ(stats->jumpCount, 2);
    EXPECT_TRUE(control->inAir);
    control->RightJump();
    EXPECT_EQ(stats->jumpCount, 1);
}

TEST_F(PlayerMovementTest, BlinkStopsAtTheClampLineOfItsOwnSide) {
    struct Case {
        const char* what;
        float startX;
        bool right;
        float expectedX;
    };
    // The line lies 0.2575 inside the boundary, at 1.5425. A blink covers 1.4, so one from 0.5
    // would end at 1.9 and is cut back to the line.
    const float rightClamp = 1.8f - 0.2575f;
    const float leftClamp = -1.8f + 0.2575f;
    const Case cases[] = {
        {"free right blink", 0.0f, true, 1.4f},
        {"right blink beyond the line", 0.5f, true, rightClamp},
        {"left blink beyond the line", -0.5f, false, leftClamp},
        {"already beyond: slightly backwards", 1.7f, true, rightClamp},
        {"only the blink's side is clamped", 1.7f, false, 1.7f - 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set by hand for each case. No frame may run before the checks, since a physics tick
        // takes the boundaries from the tower and would replace these.
        control->leftBoundaryX = -1.8f;
        control->rightBoundaryX = 1.8f;
        hero->SetPosition({c.startX, -2.0f});
        body->SetVelocity({1.0f, -3.0f});
        // The previous case left the full cooldown running, and a blink is accepted only at zero.
        stats->blinkCooldownTimer = 0.0f;
        control->_blinkSoundFX->Stop();

        c.right ? ui->RightBlinkButtonDown() : ui->LeftBlinkButtonDown();

        EXPECT_EQ(hero->Position().x, c.expectedX);
        EXPECT_EQ(hero->Position().y, -2.0f);
        EXPECT_EQ(body->Velocity(), (engine::Vec2{0.0f, 0.0f}));
        EXPECT_EQ(stats->blinkCooldownTimer, stats->blinkCooldown);
        EXPECT_TRUE(control->_blinkSoundFX->IsPlaying());
        EXPECT_EQ(control->directionRight, c.right);
    }
}

// The test for readiness is equality with zero, so even a tiny negative rest refuses the blink.
// Whatever counts the timer down has to land on exactly zero.
TEST_F(PlayerMovementTest, BlinkWithTheCooldownNotExactlyZeroIsIgnored) {
    for (const float timer : {1e-6f, -1e-6f, 2.0f}) {
        SCOPED_TRACE(timer);
        hero->SetPosition({0.0f, 0.0f});
        stats->blinkCooldownTimer = timer;
        control->RightBlink();
        EXPECT_EQ(hero->Position().x, 0.0f);
        EXPECT_EQ(stats->blinkCooldownTimer, timer);
    }
}

TEST_F(PlayerMovementTest, HealerDustHealsOnEveryBlinkUpToMaxHealth) {
    ValuesOf(badge_number::healerDustOfBlink)[0] = 2.0f;
    control->leftBoundaryX = -100.0f;
    control->rightBoundaryX = 100.0f;
    struct Case {
        bool equipped;
        float health;
        float expected;
    };
    for (const Case& c : {Case{true, 10.0f, 10.0f}, Case{true, 9.0f, 10.0f}, Case{true, 5.0f, 7.0f},
                          Case{false, 5.0f, 5.0f}}) {
        SCOPED_TRACE(c.health);
        Equip(badge_number::healerDustOfBlink, c.equipped);
        stats->health = c.health;
        stats->blinkCooldownTimer = 0.0f;
        control->LeftBlink();
        EXPECT_EQ(stats->health, c.expected);
    }
}

// The height is divided by 3.3 and the fraction dropped, so -3.29 is still floor 0 and -3.3 is
// floor 1. The sign doesn't matter: 7.0 gives 2.
TEST_F(PlayerMovementTest, FloorIsTheWholeNumberOfRoomHeightsFromZero) {
    struct Case {
        float y;
        int floor;
    };
    for (const Case& c :
         {Case{-3.29f, 0}, Case{-3.3f, 1}, Case{7.0f, 2}, Case{0.0f, 0}, Case{-33.0f, 10}}) {
        SCOPED_TRACE(c.y);
        hero->SetPosition({0.0f, c.y});
        control->CalculateCurrentFloor();
        EXPECT_EQ(control->currentFloor, c.floor);
    }
}

TEST_F(PlayerMovementTest, PhysicsTickTakesTheBoundariesOfTheHerosFloorFromTheTower) {
    // Keeps the hero at the height of floor 12 during the frame, which would otherwise pull it
    // down before the check.
    body->SetGravityScale(0.0f);
    hero->SetPosition({0.0f, -3.3f * 12.0f});
    Frame();
    EXPECT_EQ(control->currentFloor, 12);
    EXPECT_FLOAT_EQ(control->leftBoundaryX, tower->CalculateLeftBoundary(12));
    EXPECT_FLOAT_EQ(control->rightBoundaryX, tower->CalculateRightBoundary(12));
    // Guards against a tower that returns the same number for both sides, which the two
    // comparisons above would accept.
    EXPECT_LT(control->leftBoundaryX, control->rightBoundaryX);
}

TEST_F(PlayerMovementTest, SlimedNoticeShowsForTwoSecondsOfFrameTime) {
    control->isSlimeActive = true;
    Frame();
    EXPECT_TRUE(control->_slimedTxt->Enabled());
    Frames(95);  // 1.92 s in all
    EXPECT_TRUE(control->_slimedTxt->Enabled());
    control->isSlimeActive = true;  // a new hit does not restart the two seconds
    // Brings the total to 101 frames, or 2.02 s since the first hit, though only 0.1 s since the
    // second.
    Frames(5);
    EXPECT_FALSE(control->isSlimeActive);
    EXPECT_FALSE(control->_slimedTxt->Enabled());
    // The timer goes back to zero, so the next notice gets its full two seconds.
    EXPECT_EQ(control->timer, 0.0f);
}

}  // namespace
}  // namespace game

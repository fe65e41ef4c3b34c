// The goblin rider: a patrol that stands still while paused, a rider that turns at both ends of
// it, and a bump that sends the hero up and ends the rider.
#include "game/inhabitants/enemies/goblin_rider.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "game/inhabitants/enemies/enemy_fixture.h"
#include "game/inhabitants/enemies/goblin_rider_movement_stopper.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;

class GoblinRiderTest : public testing::EnemyTest {
protected:
    // Place runs in the initialiser list because the body searches root for its children. The
    // lookups are chained, the sprite being a child of the rider, so the template must keep that
    // nesting.
    GoblinRiderTest() : root(&Place(Templates().goblinRider, {0.0f, 0.0f})) {
        rider = root->FindChild("Goblin Rider");
        sprite = rider->FindChild("Sprite");
    }
    engine::AnimationPlayer& Patrol() const { return *root->Get<engine::AnimationPlayer>(); }
    engine::AnimationPlayer& SpriteAnimation() const {
        return *sprite->Get<engine::AnimationPlayer>();
    }

    SceneObject* root;
    SceneObject* rider;
    SceneObject* sprite;
};

TEST_F(GoblinRiderTest, PatrolsWhileInPlayAndStandsStillWhilePaused) {
    Seconds(1.0f);
    EXPECT_TRUE(Patrol().Enabled());
    EXPECT_TRUE(SpriteAnimation().IsPlaying(GoblinRiderMovementStopper::kRideState));
    EXPECT_GT(rider->LocalPosition().x, 0.5f);
    ui->menuOpen = true;
    // Gives the pause a few frames to take hold before the resting place is recorded.
    Seconds(0.1f);
    const float stoppedAt = rider->LocalPosition().x;
    Seconds(1.0f);
    EXPECT_FALSE(Patrol().Enabled());
    EXPECT_TRUE(SpriteAnimation().IsPlaying(GoblinRiderMovementStopper::kIdleState));
    EXPECT_EQ(rider->LocalPosition().x, stoppedAt);
    ui->menuOpen = false;
    // No frame runs between closing the menu and setting this, so the rider gets no moment of play
    // and the position noted during the menu pause must still match exactly.
    stats->onRestFloor = true;
    Seconds(1.0f);
    EXPECT_EQ(rider->LocalPosition().x, stoppedAt) << "a rest floor stops it too";
}

// The patrol reaches beyond 1.46 on both sides, so the rider turns at each end.
TEST_F(GoblinRiderTest, TurnsAtBothEndsOfItsPatrol) {
    // A reference, so flipX below is read afresh on every frame.
    const auto& look = *rider->Get<GoblinRider>()->goblinRiderSprite;
    float lowest = 0.0f;
    float highest = 0.0f;
    std::set<std::pair<bool, bool>> seen;  // (heading right, mirrored)
    float last = rider->LocalPosition().x;
    for (int i = 0; i < 300; ++i) {
        Frame();
        const float x = rider->LocalPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        // A frame without movement has no heading and is skipped. The set keeps each pairing once:
        // moving from 0.5 to 0.4 while mirrored adds {true-mirrored, heading left} as {false,
        // true}.
        if (x != last) seen.insert({x > last, look.flipX});
        last = x;
    }
    EXPECT_LT(lowest, -GoblinRider::kTurnX);
    EXPECT_GT(highest, GoblinRider::kTurnX);
    EXPECT_TRUE(seen.count({false, true})) << "riding left, it faces left";
    EXPECT_TRUE(seen.count({true, false})) << "riding right, it faces right";
}

TEST_F(GoblinRiderTest, BumpsTheHeroUpAndIsGone) {
    ui->menuOpen = true;  // stands in the middle
    // The rider is destroyed during the test, which would leave root dangling; the handle turns
    // false instead.
    const engine::ObjectHandle alive = engine::HandleTo(root);
    HeroAt({0.0f, 1.0f});
    // The fixture switched the hero's gravity off, so it is turned on here to let the hero drop
    // from one unit above.
    hero->Body().SetGravityScale(4.0f);
    // Stops on the first frame that finds the rider gone, so the upward speed is read before
    // gravity can eat it away. Thirty frames cap the wait.
    for (int i = 0; i < 30 && alive; ++i) Frame();
    EXPECT_FALSE(alive) << "gone";
    EXPECT_GT(hero->Body().Velocity().y, 1.0f) << "sent up";
    EXPECT_TRUE(hero->Touched("Goblin Rider")) << "the hero met its trigger first";
}

}  // namespace
}  // namespace game

/*
 * Predicts the hero's landing by stepping a position and velocity through gravity, drag and
 * movement, with constants taken from the physics and the hero's tuning.
 */
#include "bots/arc.h"

#include "content/tower/tower_layout.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "game/run/hero_tuning.h"

namespace bots {

namespace {

namespace tuning = game::hero_tuning;
namespace layout = content::tower_layout;

constexpr float kStep = engine::Scene::kPhysicsStep;
constexpr float kGravity = engine::PhysicsWorld::kGravityY * tuning::kNormalGravity;
constexpr float kDamping = 1.0f / (1.0f + kStep * tuning::kNormalDrag);
// Long enough for any fall inside one floor.
constexpr int kMaxSteps = 200;

}  // namespace

float StandingHeight(int floor) {
    return -static_cast<float>(floor) * layout::kRoomHeight + layout::kFloorSurfaceY +
           tuning::kColliderSize.y / 2.0f;
}

engine::Vec2 JumpVelocity(bool right, bool slimed) {
    const float factor = slimed ? tuning::kSlimedJumpFactor : 1.0f;
    return {(right ? tuning::kXForce : -tuning::kXForce) * factor / tuning::kMass,
            tuning::kYForce * factor / tuning::kMass};
}

float LandingX(engine::Vec2 position, engine::Vec2 velocity, float groundY) {
    engine::Vec2 p = position;
    engine::Vec2 v = velocity;
    // A jump from the ground has an upward velocity, so it counts as flight; only a hero that
    // isn't rising slides, and that slide uses all kMaxSteps steps.
    const bool standing = p.y <= groundY + 0.01f && v.y <= 0.0f;
    for (int i = 0; i < kMaxSteps; ++i) {
        if (!standing) v.y += kStep * kGravity;
        v.x *= kDamping;
        v.y *= kDamping;
        p.x += kStep * v.x;
        if (standing) continue;
        p.y += kStep * v.y;
        // Without the test for sinking, a jump that starts at or below groundY could end on its
        // first step.
        if (p.y <= groundY && v.y < 0.0f) break;
    }
    return p.x;
}

}  // namespace bots

#include "game/inhabitants/enemies/goblin_rider_movement_stopper.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "game/inhabitants/enemies/enemy_pause.h"

namespace game {

void GoblinRiderMovementStopper::Start() {
    patrol_ = Object().Get<engine::AnimationPlayer>();
    spriteAnimation_ = spriteObject ? spriteObject->Get<engine::AnimationPlayer>() : nullptr;
    if (patrol_) patrol_->SetEnabled(false);
    PlaySprite(kIdleState);
}

void GoblinRiderMovementStopper::PhysicsTick(float) {
    REQUIRE_REF(uiManager);
    const bool paused = EnemiesPaused(*uiManager, player);
    if (patrol_) patrol_->SetEnabled(!paused);
    PlaySprite(paused ? kIdleState : kRideState);
}

void GoblinRiderMovementStopper::CollisionBegin(const engine::Collision& collision) {
    if (!collision.other) return;
    engine::SceneObject& hit = collision.other->Object();
    // The hero is told apart by object name alone; other contacts leave the rider alive.
    if (hit.Name() != kHeroName) return;
    if (auto* body = hit.Get<engine::RigidBody>()) body->AddImpulse({0.0f, kBump});
    GetScene().Destroy(Object());
}

void GoblinRiderMovementStopper::PlaySprite(const char* state) {
    REQUIRE_REF(spriteObject);
    if (spriteAnimation_) spriteAnimation_->Play(state);
}

}  // namespace game

#include "game/inhabitants/enemies/skeleton_shield.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "game/inhabitants/enemies/enemy_pause.h"
#include "game/inhabitants/enemies/skeleton_shield_attack_started.h"

namespace game {

void SkeletonShield::Start() {
    body_ = skeletonShieldMovement ? skeletonShieldMovement->Require<engine::RigidBody>() : nullptr;
    if (skeletonShieldSprite) {
        sprite_ = skeletonShieldSprite->Require<engine::SpriteRenderer>();
        animation_ = skeletonShieldSprite->Require<engine::AnimationPlayer>();
        attackRunning_ = skeletonShieldSprite->Require<SkeletonShieldAttackStarted>();
    }
    speed = kSpeed;
    aggroed = false;
    attackStarted = false;
    if (attackColliderRight) attackColliderRight->SetActive(false);
    if (attackColliderLeft) attackColliderLeft->SetActive(false);
    tresholdDistance = kTresholdDistance;
    IdleAnimation();
}

void SkeletonShield::PhysicsTick(float) {
    REQUIRE_REF(uiManager);
    REQUIRE_REF(playerRef);
    REQUIRE_REF(skeletonShieldMovement);
    REQUIRE_REF(skeletonShieldSprite);
    if (EnemiesPaused(*uiManager, playerRef) || !aggroed) {
        Idle();
        return;
    }
    const float diff = skeletonShieldMovement->Position().x - playerRef->Position().x;
    const float lx = skeletonShieldMovement->LocalPosition().x;
    const float d = tresholdDistance;
    if (diff < -d) {
        Face(false);
        if (lx < rightReach) {
            Walk(speed);
        } else {
            Idle();
        }
    } else if (diff > d) {
        Face(true);
        if (lx > -leftReach) {
            Walk(-speed);
        } else {
            Idle();
        }
    } else {
        // At exactly the threshold on either side nothing at all happens in this tick.
        if (diff == -d || diff == d) return;
        Face(diff > 0.0f);
        SetVelocityX(0.0f);
        if (attackRunning_ && attackRunning_->attackStarted) return;
        attackStarted = true;
        AttackAnimation();
    }
}

void SkeletonShield::KeepOffGap(float gapLeft, float gapRight) {
    const engine::Collider* part =
        skeletonShieldMovement ? skeletonShieldMovement->Require<engine::Collider>() : nullptr;
    const float halfWidth = part ? part->GetShape().size.x / 2.0f : 0.0f;
    if (gapLeft >= 0.0f) rightReach = std::clamp(gapLeft - halfWidth, 0.0f, rightReach);
    if (gapRight <= 0.0f) leftReach = std::clamp(-gapRight - halfWidth, 0.0f, leftReach);
}

void SkeletonShield::Idle() {
    IdleAnimation();
    SetVelocityX(0.0f);
}

void SkeletonShield::Walk(float velocityX) {
    RunAnimation();
    SetVelocityX(velocityX);
}

void SkeletonShield::SetVelocityX(float velocityX) {
    // The vertical speed is overwritten with zero too, so each call wipes out whatever fall or
    // lift the body had gained.
    if (body_) body_->SetVelocity({velocityX, 0.0f});
}

void SkeletonShield::Face(bool left) {
    if (sprite_) sprite_->flipX = left;
}

void SkeletonShield::Play(const char* state) {
    if (animation_) animation_->Play(state);
}

void SkeletonShield::IdleAnimation() { Play(kIdleState); }
void SkeletonShield::RunAnimation() { Play(kRunState); }
void SkeletonShield::AttackAnimation() { Play(kAttackState); }

void SkeletonShield::AttackRight() {
    attackStarted = true;
    AttackAnimation();
}

void SkeletonShield::AttackLeft() {
    attackStarted = true;
    AttackAnimation();
}

}  // namespace game

#pragma once
// The skeleton shield: idle until the hero enters its aggression bounds (the hero's contact
// handler sets `aggroed`), then it walks toward the hero at 1.5 units a second, no further than
// 1.35 from its room's centre, and strikes once the hero is within 0.2. On a door wall it keeps
// off the door: its walk on that side ends where its body meets the door's gap, so it never
// stands over the hole the hero has to fall through. The strike itself is the attack
// animation's business: while it plays it holds the sprite's SkeletonShieldAttackStarted flag
// and switches the attack collider on the facing side on during the blow.
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class AnimationPlayer;
class References;
class RigidBody;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SkeletonShieldAttackStarted;
class Screens;

class SkeletonShield : public engine::Component {
public:
    static constexpr const char* kIdleState = "Skeleton Shield Idle";
    static constexpr const char* kRunState = "Skeleton Shield Run";
    static constexpr const char* kAttackState = "Skeleton Shield Attack";
    static constexpr float kSpeed = 1.5f;
    static constexpr float kTresholdDistance = 0.2f;
    static constexpr float kReach = 1.35f;  // the farthest it walks from its room's centre

    engine::Required<engine::SceneObject*> playerRef{this, "playerRef"};
    engine::Required<Screens*> uiManager{this, "uiManager"};
    engine::Required<engine::SceneObject*> aggressionBounds{this, "aggressionBounds"};
    engine::Required<engine::SceneObject*> skeletonShieldMovement{this, "skeletonShieldMovement"};
    engine::Required<engine::SceneObject*> skeletonShieldSprite{this, "skeletonShieldSprite"};
    engine::Required<engine::SceneObject*> attackColliderRight{this, "attackColliderRight"};
    engine::Required<engine::SceneObject*> attackColliderLeft{this, "attackColliderLeft"};
    bool aggroed = false;
    bool attackStarted = false;
    float tresholdDistance = kTresholdDistance;
    float speed = kSpeed;
    // How far it walks from its room's centre to either side (kReach, or less toward a door).
    float leftReach = kReach;
    float rightReach = kReach;

    void Start() override;
    void PhysicsTick(float dt) override;

    // Ends its walk where its body meets a gap [gapLeft, gapRight] (x from its room's centre)
    // that lies to one side of its centre.
    void KeepOffGap(float gapLeft, float gapRight);

    void IdleAnimation();
    void RunAnimation();
    void AttackAnimation();
    void AttackRight();
    void AttackLeft();

private:
    void Idle();
    void Walk(float velocityX);
    void SetVelocityX(float velocityX);
    void Face(bool left);
    void Play(const char* state);
    // Found at the start: the parts of a clone live as long as the clone.
    engine::RigidBody* body_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::AnimationPlayer* animation_ = nullptr;
    const SkeletonShieldAttackStarted* attackRunning_ = nullptr;
};

}  // namespace game

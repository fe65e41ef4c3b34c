#pragma once
// The skeleton archer's sprite: every 3 s it plays the attack animation and asks the root for
// the delayed shot. This rhythm runs even while the enemies are paused (the bow is drawn on a
// rest floor too); only the arrow is withheld there. The sprite always faces the hero.
#include "engine/scene/component.h"

namespace engine {
class AnimationPlayer;
class References;
class SpriteRenderer;
class SceneObject;
}  // namespace engine

namespace game {

class SkeletonArcherSprite : public engine::Component {
public:
    static constexpr const char* kAttackState = "Skeleton Archer Attack";
    static constexpr float kAttackCooldown = 3.0f;

    engine::SceneObject* skeletonArcher = nullptr;  // the archer's root (template reference)
    engine::SceneObject* player = nullptr;          // copied from the root at its start
    float attackCooldown = kAttackCooldown;
    float timer = kAttackCooldown;

    void Start() override;
    void PhysicsTick(float dt) override;
    void VisitReferences(engine::References& refs) override;

private:
    engine::AnimationPlayer* animation_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
};

}  // namespace game

#pragma once
// The skeleton archer's sprite: every 3 s it plays the attack animation and asks the root for
// the delayed shot. This rhythm runs even while the enemies are paused (the bow is drawn on a
// rest floor too); only the arrow is withheld there. The sprite always faces the hero.
#include "engine/scene/component.h"
#include "engine/scene/references.h"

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

    // The archer's root (template reference)
    engine::Required<engine::SceneObject*> skeletonArcher{this, "skeletonArcher"};
    // Copied from the root at its start
    engine::Required<engine::SceneObject*> player{this, "player"};
    float attackCooldown = kAttackCooldown;
    float timer = kAttackCooldown;

    void Start() override;
    void PhysicsTick(float dt) override;

private:
    engine::AnimationPlayer* animation_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
};

}  // namespace game

#pragma once
// The goblin rider's root. Its own animation player carries the patrol (it moves the rider to
// and fro across the room); this component switches that player off while the enemies are
// paused, so the rider stands still, and back on when play goes on. The rider's sprite idles
// while it stands and rides otherwise. The rider bumps the hero up and is gone.
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class AnimationPlayer;
class References;
class SceneObject;
}  // namespace engine

namespace game {

class Screens;

class GoblinRiderMovementStopper : public engine::Component {
public:
    static constexpr const char* kIdleState = "Goblin Rider Idle";
    static constexpr const char* kRideState = "Goblin Rider Sprite Change";
    static constexpr const char* kHeroName = "Player";
    static constexpr float kBump = 5.0f;

    engine::Required<engine::SceneObject*> spriteObject{this, "spriteObject"};
    engine::Required<Screens*> uiManager{this, "uiManager"};
    engine::Required<engine::SceneObject*> player{this, "player"};

    void Start() override;
    void PhysicsTick(float dt) override;
    void CollisionBegin(const engine::Collision& collision) override;

private:
    void PlaySprite(const char* state);
    // Found at the start: the parts of a clone live as long as the clone.
    engine::AnimationPlayer* patrol_ = nullptr;
    engine::AnimationPlayer* spriteAnimation_ = nullptr;
};

}  // namespace game

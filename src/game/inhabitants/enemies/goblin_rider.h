#pragma once
// The moving part of a goblin rider: it turns the rider's sprite at each end of the patrol.
// Beyond 1.46 to the left of the room's centre the rider faces right, beyond 1.46 to the right
// it faces left; in between it keeps its facing.
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class References;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GoblinRider : public engine::Component {
public:
    static constexpr float kTurnX = 1.46f;

    engine::Required<engine::SpriteRenderer*> goblinRiderSprite{this, "goblinRiderSprite"};

    void PhysicsTick(float dt) override;
};

}  // namespace game

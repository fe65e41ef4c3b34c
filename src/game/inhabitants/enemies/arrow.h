#pragma once
// An arrow in flight. It sticks where it hits anything: it becomes a child of what it hit, loses
// its glow and its body, and is gone a second later. Flying, it never outlives its way: it ends
// at the first solid thing it touches. Every room is closed by walls, but the broken doors above
// the hero leave a way up out of the tower's open top, so an arrow that has flown 10 s without
// touching anything ends too: arrows never pile up.
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"

namespace engine {
class AudioSource;
class References;
}  // namespace engine

namespace game {

class Arrow : public engine::Component {
public:
    static constexpr float kStuckLifetime = 1.0f;
    static constexpr float kFlightLifetime = 10.0f;

    bool collided = false;  // it has hit something: later touches of the same step do nothing
    // Destroyed at the first hit, so the handle reads empty from then on.
    engine::Optional<engine::ObjectHandle> backGlow{this, "backGlow"};
    // The thud of the head going in (scene data), heard near the hero; the archer that shoots
    // the arrow hands it the hero (only then).
    engine::Optional<engine::AudioSource*> hitSound{this, "hitSound"};
    engine::Optional<engine::SceneObject*> player{this, "player"};
    float flightTimer = kFlightLifetime;

    void PhysicsTick(float dt) override;
    void CollisionBegin(const engine::Collision& collision) override;
};

}  // namespace game

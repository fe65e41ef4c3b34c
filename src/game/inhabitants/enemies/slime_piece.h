#pragma once
// A piece of slime dripped by a slime: it falls, and sticks to the first thing it hits that is
// not another piece (the hero, a wall, an enemy), then vanishes a second later. A piece that
// never hits anything ends 7 s after it was born, so pieces never pile up.
#include "engine/scene/component.h"

namespace game {

class SlimePiece : public engine::Component {
public:
    static constexpr float kLifetime = 7.0f;
    static constexpr float kStuckLifetime = 1.0f;

    float timer = kLifetime;

    void Start() override;
    void PhysicsTick(float dt) override;
    void CollisionBegin(const engine::Collision& collision) override;

private:
    bool stuck_ = false;
};

}  // namespace game

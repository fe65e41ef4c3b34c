#pragma once
// Eases the game camera toward the hero on every physics tick, so a fast fall or a blink is
// trailed by a few ticks instead of jumped with.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"

namespace game {

class CameraControl : public engine::Component {
public:
    engine::Required<engine::ObjectHandle> player{this, "player"};  // the hero
    float smoothSpeed = 10.0f;
    float horizontalOffset = 0.0f;
    std::array<float, 3> offset{0.0f, 0.0f, -10.0f};

    void Start() override;
    void PhysicsTick(float dt) override;
};

}  // namespace game

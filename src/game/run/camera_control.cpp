#include "game/run/camera_control.h"

#include <algorithm>

#include "engine/scene/references.h"

namespace game {

void CameraControl::Start() {
    smoothSpeed = 10.0f;
    horizontalOffset = 0.0f;
    offset = {0.0f, 0.0f, -10.0f};
}

void CameraControl::PhysicsTick(float dt) {
    offset = {horizontalOffset, 0.0f, -10.0f};
    REQUIRE_REF(player);
    const engine::SceneObject* hero = player.Get();
    // The depth part of the offset has no meaning in our 2D view: only x and y are followed.
    const engine::Vec2 target = hero->Position() + engine::Vec2{offset[0], offset[1]};
    const float t = std::clamp(smoothSpeed * dt, 0.0f, 1.0f);
    const engine::Vec2 here = Object().Position();
    Object().SetPosition(here + (target - here) * t);
}

}  // namespace game

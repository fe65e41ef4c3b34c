#pragma once
// An orthographic view centred on its object, with the canvas's 9:16 shape. It maps between
// world units and the 1080 x 1920 reference canvas the frontend scales into the window.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Camera final : public Component {
public:
    static constexpr float kAspect = 9.0f / 16.0f;  // width over height

    float halfHeight = 5.0f;  // world units from the centre to the top edge
    Color background = Color::Black();

    float HalfWidth() const { return halfHeight * kAspect; }
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    // Canvas units per world unit.
    float PixelsPerUnit() const;
};

}  // namespace engine

#pragma once
// An orthographic view of its object's surroundings, with the canvas's 9:16 shape. It maps
// between world units and the 1080 x 1920 reference canvas the frontend scales into the window.
// The object is drawn at `focus` on the canvas, the middle unless the scene frames it elsewhere;
// the view moves nothing in the world, so where it is drawn never changes what happens.
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/canvas.h"

namespace engine {

class Camera final : public Component {
public:
    static constexpr float kAspect = 9.0f / 16.0f;  // width over height

    float halfHeight = 5.0f;  // world units from the middle of the canvas to its top edge
    Vec2 focus{Canvas::kWidth / 2.0f, Canvas::kHeight / 2.0f};  // where the object is drawn
    Color background = Color::Black();

    float HalfWidth() const { return halfHeight * kAspect; }
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    // Canvas units per world unit.
    float PixelsPerUnit() const;
};

}  // namespace engine

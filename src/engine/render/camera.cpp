#include "engine/render/camera.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

float Camera::PixelsPerUnit() const {
    return halfHeight > 0.0f ? Canvas::kHeight / (2.0f * halfHeight) : 0.0f;
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    const Vec2 offset = (world - Object().Position()) * PixelsPerUnit();
    return offset + focus;
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    const float ppu = PixelsPerUnit();
    if (ppu <= 0.0f) return Object().Position();
    const Vec2 offset = canvas - focus;
    return Object().Position() + offset / ppu;
}

}  // namespace engine

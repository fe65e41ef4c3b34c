#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

Vec2 SpriteRenderer::WorldSize() const {
    Vec2 local = size;
    if (local == Vec2{} && sprite && sprite->pixelsPerUnit > 0.0f) {
        local = Vec2{static_cast<float>(sprite->width), static_cast<float>(sprite->height)} /
                sprite->pixelsPerUnit;
    }
    const Vec2 scale = Object().WorldScale();
    return {local.x * std::fabs(scale.x), local.y * std::fabs(scale.y)};
}

}  // namespace engine

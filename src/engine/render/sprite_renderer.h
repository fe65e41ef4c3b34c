#pragma once
// Draws a sprite at its object's world transform. The frontend walks the scene tree for these;
// the component holds only what that draw needs.
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class SpriteRenderer final : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;  // higher draws later, on top
    Vec2 size;             // world units before the object's scale; {0, 0}: the sprite's own size
    // Repeat the sprite at its own size across `size` instead of stretching it (walls, floors).
    bool tiled = false;

    // The drawn size in world units, with the object's world scale applied.
    Vec2 WorldSize() const;
};

}  // namespace engine

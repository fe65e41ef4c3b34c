#pragma once
// How a door takes the hero who breaks it. The door breaks as soon as any part of the hero touches
// it, a foot included, and left as he was the rest of him would stand on the wall beside the gap:
// on the hole's edge, on the strip between the hole and the side wall (where the wall's claw held
// him), or, sliding or flying on, across the hole onto its far edge. So the breaking sets him down
// wholly over the hole, with the physics world's contact skin to spare, and stops his sideways
// motion and any rise: he drops through.
#include <algorithm>

#include "engine/scene/math.h"

namespace game::door_drop {

// Twice a shape's rounding radius and a little more: nearer than this the wall's corner still
// holds the body.
inline constexpr float kClearOfEdge = 0.03f;

struct Drop {
    float x;
    engine::Vec2 velocity;
};

// The hero, `halfWidth` to each side of his centre, over a hole from holeLeft to holeRight; at
// its middle when he is too wide for it.
inline Drop IntoTheHole(float heroX, engine::Vec2 velocity, float halfWidth, float holeLeft,
                        float holeRight) {
    const float low = holeLeft + halfWidth + kClearOfEdge;
    const float high = holeRight - halfWidth - kClearOfEdge;
    const float x = low > high ? (holeLeft + holeRight) / 2.0f : std::clamp(heroX, low, high);
    return {x, {0.0f, std::min(velocity.y, 0.0f)}};
}

}  // namespace game::door_drop

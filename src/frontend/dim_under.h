#pragma once
// A menu over the run (the pause menu, a chest, the settings) dims the whole frame behind it
// with a translucent black fill. A renderer without a GPU blends that fill pixel by pixel,
// about as dear as drawing the run itself, every frame: the run's animations go on under the
// menu, so a picture of the frame behind it kept from one frame to the next would seldom stay
// right for long (that was tried), and a multiplying fill is the same per-pixel pass.
//
// "Over" is linear in colour: a frame drawn with every colour in it (the background, the tints
// of sprites, fills and texts) multiplied by 1 - a comes out as that frame under a black fill of
// strength a, but for rounding. So the frame behind the dimming is drawn darker and the fill is
// left out: the sized copies and the texts bake the darker tint once, and a frame under a menu
// costs what the frame alone does.
#include <cstddef>
#include <vector>

#include "frontend/world_painter.h"

namespace engine {
struct UIDrawItem;
}

namespace frontend {

// The last black translucent fill over the whole canvas in the draw list; items.size() when
// there is none.
size_t FindDim(const std::vector<engine::UIDrawItem>& items);

// Darkens the world and items [0, dim) as the fill items[dim] would.
void DarkenUnder(WorldFrame& world, std::vector<engine::UIDrawItem>& items, size_t dim);

}  // namespace frontend

#pragma once
// The one flame shape of the game (torches, candles, the flame diamond, embers): a teardrop with
// a round base and a tip that can sway, banded from a white-yellow core out to a red rim.
#include "content/art/pixel_canvas.h"

namespace content {

struct FlameShape {
    float centerX;
    float baseY;  // bottom of the round base, in pixels
    float height;
    float halfWidth;  // at the widest point
    float sway = 0;   // tip offset in pixels (positive: to the right)
};

void DrawFlame(PixelCanvas& canvas, const FlameShape& flame);

}  // namespace content

/*
 * Paints a flame over the canvas row by row: the relative height t sets each row's centre and half
 * width, and distance from the centre plus t picks the colour band. Pixels outside the shape stay
 * untouched.
 */
#include "content/art/flame_shape.h"

#include <algorithm>
#include <cmath>

#include "content/art/palette.h"

namespace content {

void DrawFlame(PixelCanvas& canvas, const FlameShape& f) {
    constexpr float kBase = 0.38f;  // share of the height taken by the round base
    for (int y = 0; y < canvas.Height(); ++y) {
        const float t = (f.baseY - (y + 0.5f)) / f.height;
        if (t < 0.0f || t > 1.0f) continue;
        float profile;
        if (t < kBase) {
            const float u = (kBase - t) / kBase;
            profile = std::sqrt(std::max(0.0f, 1.0f - u * u));
        } else {
            // Both curves equal 1 at t = kBase, so base and tip join without a step.
            profile = std::pow((1.0f - t) / (1.0f - kBase), 0.8f);
        }
        const float center = f.centerX + f.sway * t * t;
        // Half a pixel at least, so the narrowing tip never skips a row.
        const float halfWidth = std::max(0.5f, f.halfWidth * profile);
        for (int x = 0; x < canvas.Width(); ++x) {
            const float d = std::fabs(x + 0.5f - center) / halfWidth;
            if (d > 1.0f) continue;
            const float heat = d * 0.75f + t * 0.55f;
            int band = heat > 0.8f ? 0 : heat > 0.58f ? 1 : heat > 0.36f ? 2 : 3;
            canvas.Set(x, y, palette::kFire[band]);
        }
    }
}

}  // namespace content

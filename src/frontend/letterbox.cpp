/*
 * Fits the canvas into an output and maps points between the two; both mappings flip y and undo
 * each other.
 */
#include "frontend/letterbox.h"

#include <algorithm>
#include <cmath>

namespace frontend {

Letterbox FitCanvas(int outputWidth, int outputHeight) {
    const int w = std::max(outputWidth, 1);
    const int h = std::max(outputHeight, 1);
    // The tighter side decides: 1920 x 1080 gives min(1.78, 0.5625), so the box is 608 x 1080 with
    // x = 656.
    const double scale = std::min(w / double(kCanvasWidth), h / double(kCanvasHeight));
    Letterbox box;
    box.width = std::clamp(static_cast<int>(std::lround(kCanvasWidth * scale)), 1, w);
    box.height = std::clamp(static_cast<int>(std::lround(kCanvasHeight * scale)), 1, h);
    box.x = (w - box.width) / 2;
    box.y = (h - box.height) / 2;
    return box;
}

engine::Vec2 Letterbox::ToCanvas(float px, float py) const {
    return {(px - x) / width * kCanvasWidth, kCanvasHeight - (py - y) / height * kCanvasHeight};
}

engine::Vec2 Letterbox::ToOutput(engine::Vec2 canvas) const {
    return {x + canvas.x / kCanvasWidth * width,
            y + (kCanvasHeight - canvas.y) / kCanvasHeight * height};
}

}  // namespace frontend

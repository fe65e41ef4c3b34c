#pragma once
// The 9:16 reference canvas (1080 x 1920 units, y up) fitted inside an output of any size: the
// largest centred rectangle of that aspect, with bars on the two other sides. The same mapping
// places what is drawn and turns a click or a touch back into canvas units.
#include "engine/scene/math.h"

namespace frontend {

inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

struct Letterbox {
    // The canvas area in output pixels, y down, origin top-left of the output.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Output pixel (y down) to canvas units (y up). Points in the bars map outside 0..1080/1920.
    engine::Vec2 ToCanvas(float px, float py) const;
    // Canvas units (y up) to output pixel (y down).
    engine::Vec2 ToOutput(engine::Vec2 canvas) const;
    // Output pixels per canvas unit.
    float Scale() const { return width / kCanvasWidth; }
};

Letterbox FitCanvas(int outputWidth, int outputHeight);

}  // namespace frontend

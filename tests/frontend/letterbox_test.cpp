/*
 * Checks where FitCanvas puts the 9:16 canvas in outputs of different shapes, and that the
 * resulting Letterbox converts points to canvas units and back. The two directions are tested as
 * inverses on the same points, including points that lie in the bars.
 */
#include "frontend/letterbox.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

struct BoxCase {
    const char* what;
    int outputWidth, outputHeight;
    Letterbox expected;
};

TEST(Letterbox, FitsTheCanvasCentredWithBars) {
    const BoxCase cases[] = {
        {"wide: bars left and right", 1920, 1080, {656, 0, 608, 1080}},
        {"tall: bars above and below", 1080, 2400, {0, 240, 1080, 1920}},
        {"exactly 9:16", 540, 960, {0, 0, 540, 960}},
        {"odd leftover pixel goes right", 401, 480, {65, 0, 270, 480}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        // For 1920 x 1080 the width is 1080 * 9 / 16 = 607.5, rounded to 608, and half of the 1312
        // left over is x = 656. At 401 wide, 131 are left over: 65 go left and 66 right.
        const Letterbox box = FitCanvas(c.outputWidth, c.outputHeight);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
    }
}

struct PointCase {
    float px, py;  // output pixel, y down
    float cx, cy;  // canvas units, y up
};

TEST(Letterbox, MapsPixelsToCanvasUnitsAndBack) {
    // Wide 1920 x 1080: the canvas is 608 x 1080 pixels from x = 656.
    const Letterbox wide = FitCanvas(1920, 1080);
    // Tall 1080 x 2400: the canvas is 1080 x 1920 pixels from y = 240.
    const Letterbox tall = FitCanvas(1080, 2400);
    const struct {
        const char* what;
        Letterbox box;
        PointCase point;
    } cases[] = {
        {"wide top-left", wide, {656, 0, 0, 1920}},
        {"wide bottom-right", wide, {1264, 1080, 1080, 0}},
        {"wide centre", wide, {960, 540, 540, 960}},
        {"wide left bar", wide, {328, 540, -582.6316f, 960}},
        {"tall top-left", tall, {0, 240, 0, 1920}},
        {"tall bottom-right", tall, {1080, 2160, 1080, 0}},
        {"tall a quarter up", tall, {270, 1680, 270, 480}},
        {"tall bar below", tall, {540, 2300, 540, -140}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Points in the bars are not clamped to the canvas: (328 - 656) / 608 * 1080 = -582.63,
        // and row 2300 of the tall output gives 1920 - (2300 - 240) = -140.
        const engine::Vec2 canvas = c.box.ToCanvas(c.point.px, c.point.py);
        EXPECT_NEAR(canvas.x, c.point.cx, 0.01f);
        EXPECT_NEAR(canvas.y, c.point.cy, 0.01f);
        const engine::Vec2 back = c.box.ToOutput({c.point.cx, c.point.cy});
        EXPECT_NEAR(back.x, c.point.px, 0.01f);
        EXPECT_NEAR(back.y, c.point.py, 0.01f);
    }
}

}  // namespace
}  // namespace frontend

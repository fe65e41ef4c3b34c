/*
 * Tries the drawing operations on canvases of a few pixels, where the right result can be worked
 * out by hand. Each case draws a shape, applies one operation and reads back single pixels, both
 * those that must change and those that must not.
 */
#include "content/art/pixel_canvas.h"

#include <gtest/gtest.h>

namespace content {
namespace {

constexpr Rgba kRed = Rgb(255, 0, 0);
constexpr Rgba kInk = Rgb(10, 10, 10);

TEST(PixelCanvasTest, OutlineRingsShapesAndWrapsForTiles) {
    PixelCanvas canvas(5, 5);
    canvas.Set(2, 2, kRed);
    canvas.Outline(kInk);
    EXPECT_EQ(canvas.At(2, 1), kInk);
    EXPECT_EQ(canvas.At(1, 2), kInk);
    EXPECT_EQ(canvas.At(1, 1), kClear);  // no diagonals unless asked
    EXPECT_EQ(canvas.At(2, 2), kRed);

    PixelCanvas tile(4, 4);
    tile.Set(0, 0, kRed);
    tile.Outline(kInk, false, true, true);
    EXPECT_EQ(tile.At(3, 0), kInk);  // the neighbour across the left edge
    EXPECT_EQ(tile.At(0, 3), kInk);  // and across the top edge
}

TEST(PixelCanvasTest, MirrorBlendAndShapes) {
    PixelCanvas canvas(4, 1);
    canvas.Set(0, 0, kRed);
    canvas.MirrorHorizontal();
    EXPECT_EQ(canvas.At(3, 0), kRed);
    EXPECT_EQ(canvas.At(0, 0), kClear);

    // Blue at alpha 128 covers 128/255 of the opaque red, leaving about 128 blue and 127 red; the
    // tolerance of 1 allows for rounding.
    canvas.Blend(3, 0, Rgb(0, 0, 255, 128));
    EXPECT_EQ(Alpha(canvas.At(3, 0)), 255);
    EXPECT_NEAR(Blue(canvas.At(3, 0)), 128, 1);
    EXPECT_NEAR(Red(canvas.At(3, 0)), 127, 1);

    PixelCanvas disc(9, 9);
    disc.Circle(4.5f, 4.5f, 4.0f, kRed);
    EXPECT_EQ(disc.At(4, 4), kRed);
    EXPECT_EQ(disc.At(0, 0), kClear);
    PixelCanvas triangle(8, 8);
    // The slanted side runs along x + y = 8, so (1, 1) is inside and (6, 6) outside.
    triangle.Polygon({{0, 0}, {8, 0}, {0, 8}}, kRed);
    EXPECT_EQ(triangle.At(1, 1), kRed);
    EXPECT_EQ(triangle.At(6, 6), kClear);
}

TEST(PixelCanvasTest, DitherCoversItsShareOfPixels) {
    int shown = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) shown += Dither(x, y, 0.25f) ? 1 : 0;
    }
    // A quarter of the 16 pixels in a 4 by 4 block.
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(Hash(3, 4, 5), Hash(3, 4, 5));
    EXPECT_NE(Hash(3, 4, 5), Hash(4, 3, 5));
}

}  // namespace
}  // namespace content

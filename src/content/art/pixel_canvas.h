#pragma once
// A tiny raster toolkit for drawing pixel art in code. Colours are 0xRRGGBBAA words, as
// engine::Sprite stores them. Every "random" texture comes from a hash of the pixel position and
// a seed, so the same code always draws the same pixels.
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"

namespace content {

using Rgba = uint32_t;

constexpr Rgba Rgb(int r, int g, int b, int a = 255) {
    return (static_cast<Rgba>(r & 255) << 24) | (static_cast<Rgba>(g & 255) << 16) |
           (static_cast<Rgba>(b & 255) << 8) | static_cast<Rgba>(a & 255);
}
constexpr int Red(Rgba c) { return static_cast<int>(c >> 24); }
constexpr int Green(Rgba c) { return static_cast<int>((c >> 16) & 255); }
constexpr int Blue(Rgba c) { return static_cast<int>((c >> 8) & 255); }
constexpr int Alpha(Rgba c) { return static_cast<int>(c & 255); }
constexpr Rgba kClear = 0;

Rgba WithAlpha(Rgba c, int alpha);
// Linear blend of every channel, t = 0 gives a, t = 1 gives b.
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Darken(Rgba c, float t);

// Position hash in [0, 2^32) and in [0, 1).
uint32_t Hash(int x, int y, uint32_t seed);
float Hash01(int x, int y, uint32_t seed);
// Ordered (4x4 Bayer) dither: true where a surface of coverage `level` (0..1) shows a pixel.
bool Dither(int x, int y, float level);

struct Point {
    float x = 0;
    float y = 0;
};

// What a primitive paints with: one colour, or a colour chosen per pixel (gradients, noise).
class Ink {
public:
    Ink(Rgba solid) : solid_(solid) {}  // NOLINT: colours convert implicitly on purpose
    template <class F>
    requires std::invocable<const F&, int, int> Ink(F fn) : fn_(std::move(fn)) {}  // NOLINT
    Rgba At(int x, int y) const { return fn_ ? fn_(x, y) : solid_; }

private:
    Rgba solid_ = kClear;
    std::function<Rgba(int, int)> fn_;
};

// Characters of an ASCII pixel map and their colours; '.' and unlisted characters are clear.
class Legend {
public:
    Legend(std::initializer_list<std::pair<char, Rgba>> entries);
    void Set(char key, Rgba color);
    Rgba operator[](char key) const;

private:
    Rgba colors_[128] = {};
};

class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // Paints c over what is there, by c's alpha.
    void Blend(int x, int y, Rgba c);

    void Rect(int x, int y, int w, int h, const Ink& ink);
    void Line(int x0, int y0, int x1, int y1, const Ink& ink);
    // Filled ellipse around a centre that may sit between pixels (x + 0.5 is a pixel centre).
    void Ellipse(float cx, float cy, float rx, float ry, const Ink& ink);
    void Circle(float cx, float cy, float r, const Ink& ink) { Ellipse(cx, cy, r, r, ink); }
    // Filled polygon (even-odd rule) tested at pixel centres.
    void Polygon(const std::vector<Point>& points, const Ink& ink);
    // Paints an ASCII map with its top-left corner at (x, y).
    void Stamp(int x, int y, const std::vector<std::string_view>& rows, const Legend& legend);
    // Alpha-over copy of another canvas, top-left corner at (x, y).
    void Draw(const PixelCanvas& source, int x, int y);
    // Rewrites every pixel through fn(x, y, current colour).
    void Map(const std::function<Rgba(int, int, Rgba)>& fn);

    // One ring of `color` around every opaque shape: clear pixels that touch an opaque pixel
    // (4-neighbours, or 8 with diagonals) turn into the outline. With wrap, the touch test wraps
    // around the edges, so a tile keeps tiling.
    void Outline(Rgba color, bool diagonals = false, bool wrapX = false, bool wrapY = false);
    void MirrorHorizontal();

    engine::Sprite ToSprite(float pixelsPerUnit) const;

private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace content

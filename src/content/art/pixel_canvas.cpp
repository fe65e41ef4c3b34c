/*
 * Turns shapes, text maps and per-pixel functions into a grid of colours stored row by row, with
 * pixel (x, y) at y * width + x. The shape painters work out which pixels they cover and pass each
 * one to Blend, which clips and composites, while Set, Map and Outline overwrite. Outline judges
 * shapes by the alpha already on the canvas, so it belongs after the shapes it should ring.
 * ToSprite copies the finished grid out.
 */
#include "content/art/pixel_canvas.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

int Clamp255(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

// Replaces the alpha instead of scaling it, and keeps only the low 8 bits, so 256 would become 0.
Rgba WithAlpha(Rgba c, int alpha) { return (c & 0xFFFFFF00u) | static_cast<Rgba>(alpha & 255); }

// Going from 100 to 200 with t = 0.25 gives 125. A t outside 0 to 1 extrapolates, and each channel
// is then clamped.
Rgba Mix(Rgba a, Rgba b, float t) {
    auto channel = [t](int x, int y) { return Clamp255(static_cast<float>(x) + (y - x) * t); };
    return Rgb(channel(Red(a), Red(b)), channel(Green(a), Green(b)), channel(Blue(a), Blue(b)),
               channel(Alpha(a), Alpha(b)));
}

// The black it mixes towards carries the alpha of c, so only the colour changes.
Rgba Darken(Rgba c, float t) { return Mix(c, WithAlpha(Rgb(0, 0, 0), Alpha(c)), t); }

// Unsigned arithmetic wraps, so negative coordinates and overflow are well defined. Changing a
// constant or a step redraws every texture built on it.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= static_cast<uint32_t>(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    return h ^ (h >> 16);
}

float Hash01(int x, int y, uint32_t seed) {
    // Keeps the top 24 bits, which a float holds exactly; dividing all 32 could round up to 1.0.
    return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f;
}

bool Dither(int x, int y, float level) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step keeps thresholds between 1/32 and 31/32, so level 0 shows no pixel and level 1
    // shows all. Level 0.5 passes entries 0 to 7, half of the block.
    const float threshold = (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f;
    return level > threshold;
}

Legend::Legend(std::initializer_list<std::pair<char, Rgba>> entries) {
    for (const auto& [key, color] : entries) Set(key, color);
}

void Legend::Set(char key, Rgba color) {
    // char may be signed, so the cast keeps a negative value from indexing before the array.
    const auto index = static_cast<unsigned char>(key);
    if (index < 128) colors_[index] = color;
}

Rgba Legend::operator[](char key) const {
    const auto index = static_cast<unsigned char>(key);
    return index < 128 && key != '.' ? colors_[index] : kClear;
}

// Negative sizes become 0. pixels_ is sized from the two members before it, so they must stay
// declared first.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), kClear) {}

Rgba PixelCanvas::At(int x, int y) const {
    return Inside(x, y) ? pixels_[static_cast<size_t>(y) * width_ + x] : kClear;
}

void PixelCanvas::Set(int x, int y, Rgba c) {
    if (Inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void PixelCanvas::Blend(int x, int y, Rgba c) {
    if (!Inside(x, y)) return;
    const int a = Alpha(c);
    if (a == 0) return;
    Rgba& dst = pixels_[static_cast<size_t>(y) * width_ + x];
    // A clear target takes c whole, alpha included, so translucent paint on an empty canvas stays
    // translucent.
    if (a == 255 || Alpha(dst) == 0) {
        dst = c;
        return;
    }
    // Standard "over" compositing, un-premultiplied.
    const float sa = a / 255.0f;
    const float da = Alpha(dst) / 255.0f;
    // Never zero here, because a is above 0. Alpha 128 over alpha 128 gives about 0.752, stored as
    // 192.
    const float oa = sa + da * (1.0f - sa);
    auto channel = [&](int s, int d) { return Clamp255((s * sa + d * da * (1.0f - sa)) / oa); };
    dst = Rgb(channel(Red(c), Red(dst)), channel(Green(c), Green(dst)), channel(Blue(c), Blue(dst)),
              Clamp255(oa * 255.0f));
}

// Clips to the canvas first; the ink still gets canvas coordinates, not offsets from the corner.
void PixelCanvas::Rect(int x, int y, int w, int h, const Ink& ink) {
    for (int py = std::max(y, 0); py < std::min(y + h, height_); ++py) {
        for (int px = std::max(x, 0); px < std::min(x + w, width_); ++px)
            Blend(px, py, ink.At(px, py));
    }
}

// Bresenham's line with both ends included. From (0, 0) to (3, 1) it paints (0, 0), (1, 0), (2, 1)
// and (3, 1); when both tests below pass, the step is diagonal.
void PixelCanvas::Line(int x0, int y0, int x1, int y1, const Ink& ink) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        Blend(x0, y0, ink.At(x0, y0));
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void PixelCanvas::Ellipse(float cx, float cy, float rx, float ry, const Ink& ink) {
    if (rx <= 0 || ry <= 0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - rx)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + rx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float nx = (x + 0.5f - cx) / rx;
            const float ny = (y + 0.5f - cy) / ry;
            // With centre 5 and radius 4.3, pixel 1 (centre 1.5) is inside and pixel 0 (centre
            // 0.5) is out.
            if (nx * nx + ny * ny <= 1.0f) Blend(x, y, ink.At(x, y));
        }
    }
}

void PixelCanvas::Polygon(const std::vector<Point>& points, const Ink& ink) {
    if (points.size() < 3) return;
    for (int y = 0; y < height_; ++y) {
        const float py = y + 0.5f;
        for (int x = 0; x < width_; ++x) {
            const float px = x + 0.5f;
            bool inside = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                // Counts the edges crossed to the right of the pixel centre. A horizontal edge
                // fails the first test, so the division never meets a zero.
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            if (inside) Blend(x, y, ink.At(x, y));
        }
    }
}

void PixelCanvas::Stamp(int x, int y, const std::vector<std::string_view>& rows,
                        const Legend& legend) {
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t col = 0; col < rows[row].size(); ++col) {
            const Rgba c = legend[rows[row][col]];
            if (Alpha(c) > 0) Blend(x + static_cast<int>(col), y + static_cast<int>(row), c);
        }
    }
}

void PixelCanvas::Draw(const PixelCanvas& source, int x, int y) {
    for (int sy = 0; sy < source.height_; ++sy) {
        for (int sx = 0; sx < source.width_; ++sx) Blend(x + sx, y + sy, source.At(sx, sy));
    }
}

// Clear pixels are visited too, and the result replaces the old colour, so fn can also erase.
void PixelCanvas::Map(const std::function<Rgba(int, int, Rgba)>& fn) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) Set(x, y, fn(x, y, At(x, y)));
    }
}

void PixelCanvas::Outline(Rgba color, bool diagonals, bool wrapX, bool wrapY) {
    // Tests read this copy; otherwise fresh outline pixels would count as shape and the ring would
    // spread.
    const std::vector<Rgba> before = pixels_;
    auto opaque = [&](int x, int y) {
        // The added width brings negatives back into range: -1 on a 16-pixel canvas becomes 15.
        if (wrapX) x = (x % width_ + width_) % width_;
        if (wrapY) y = (y % height_ + height_) % height_;
        if (!Inside(x, y)) return false;
        return Alpha(before[static_cast<size_t>(y) * width_ + x]) > 0;
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (opaque(x, y)) continue;
            bool touches =
                opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1);
            if (diagonals) {
                touches = touches || opaque(x - 1, y - 1) || opaque(x + 1, y - 1) ||
                          opaque(x - 1, y + 1) || opaque(x + 1, y + 1);
            }
            if (touches) Set(x, y, color);
        }
    }
}

void PixelCanvas::MirrorHorizontal() {
    for (int y = 0; y < height_; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::reverse(row, row + width_);
    }
}

engine::Sprite PixelCanvas::ToSprite(float pixelsPerUnit) const {
    engine::Sprite sprite;
    sprite.width = width_;
    sprite.height = height_;
    sprite.pixels = pixels_;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace content

/*
 * Turns point lists into icons in stages: Transform and Mirrored move points, Solid fills and
 * bevels them, and Finish adds outline and shadow. Points are turned before shading, so the light
 * keeps its direction.
 */
#include "content/art/icon_kit.h"

#include <cmath>

#include "content/art/palette.h"

namespace content::icon_kit {

using palette::kInk;

std::vector<Point> Transform(std::vector<Point> points, float degrees, float scale, Point offset) {
    const float r = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    for (Point& p : points) {
        const float x = (p.x - 32.0f) * scale;
        const float y = (p.y - 32.0f) * scale;
        // Rows grow downward, so positive degrees turn clockwise: (42, 32) at 90 degrees, unscaled
        // and without offset, lands on (32, 42).
        p = {32.0f + offset.x + x * c - y * s, 32.0f + offset.y + x * s + y * c};
    }
    return points;
}

void Bevel(PixelCanvas& icon, const Tint& tint, int depth) {
    const PixelCanvas shape = icon;
    icon.Map([&](int x, int y, Rgba c) {
        if (Alpha(c) == 0) return c;
        // Tested first, so dark wins where a part is thinner than the depth and both neighbours
        // are clear.
        if (Alpha(shape.At(x + depth, y + depth)) == 0) return tint.dark;
        if (Alpha(shape.At(x - depth, y - depth)) == 0) return tint.light;
        return c;
    });
}

PixelCanvas Finish(PixelCanvas icon) {
    icon.Outline(kInk);
    icon.Outline(kInk, true);
    icon.Outline(kInk);
    PixelCanvas finished(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Taken after outlining, so the outline casts shadow too.
            if (Alpha(icon.At(x, y)) > 0) finished.Set(x + 2, y + 3, Rgb(0, 0, 0, 96));
        }
    }
    finished.Draw(icon, 0, 0);
    return finished;
}

PixelCanvas Solid(const std::vector<std::vector<Point>>& shapes, const Tint& tint, int bevel) {
    PixelCanvas icon(kSize, kSize);
    for (const auto& shape : shapes) icon.Polygon(shape, tint.mid);
    Bevel(icon, tint, bevel);
    return icon;
}

std::vector<std::vector<Point>> Mirrored(std::vector<std::vector<Point>> shapes) {
    for (auto& shape : shapes) {
        // Flips about x = 32: 10 becomes 54.
        for (Point& p : shape) p.x = kSize - p.x;
    }
    return shapes;
}

}  // namespace content::icon_kit

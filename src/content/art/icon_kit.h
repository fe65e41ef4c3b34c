#pragma once
// The drawing steps every 64 x 64 icon shares (HUD icons, badge icons): a shape in a tint, a
// bevel lit from the top-left, a thick dark outline and a soft drop shadow, so that an icon reads
// at a glance on a phone over any background.
#include <vector>

#include "content/art/pixel_canvas.h"

namespace content::icon_kit {

inline constexpr int kSize = 64;

struct Tint {
    Rgba dark;
    Rgba mid;
    Rgba light;
};

// Rotated by `degrees` and scaled about the icon's centre, then moved by `offset`.
std::vector<Point> Transform(std::vector<Point> points, float degrees, float scale, Point offset);
// Light from the top-left: pixels near the shape's upper-left edge brighten, near its
// lower-right edge darken.
void Bevel(PixelCanvas& icon, const Tint& tint, int depth);
// Outline three pixels thick, then a shadow under it all.
PixelCanvas Finish(PixelCanvas icon);
// The shapes filled in the tint's middle shade, bevelled.
PixelCanvas Solid(const std::vector<std::vector<Point>>& shapes, const Tint& tint, int bevel = 3);
// The same shapes facing the other way (lighting and shadow stay top-left).
std::vector<std::vector<Point>> Mirrored(std::vector<std::vector<Point>> shapes);

}  // namespace content::icon_kit

// HUD icons, 64 x 64: bold shapes with a lit and a shaded bevel, a thick dark outline and a soft
// drop shadow, so that they read at a glance on a phone over any background.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "content/art/art_sink.h"
#include "content/art/icon_kit.h"
#include "content/art/palette.h"

namespace content {

namespace {

using palette::kGold;
using palette::kInk;

using icon_kit::Bevel;
using icon_kit::Finish;
using icon_kit::kSize;
using icon_kit::Mirrored;
using icon_kit::Solid;
using icon_kit::Tint;
using icon_kit::Transform;

constexpr Tint kAmber = {Rgb(214, 120, 24), Rgb(252, 184, 56), Rgb(255, 238, 160)};
constexpr Tint kElectric = {Rgb(36, 112, 206), Rgb(84, 204, 250), Rgb(214, 250, 255)};
constexpr Tint kYellow = {Rgb(216, 136, 16), Rgb(255, 212, 60), Rgb(255, 252, 200)};
constexpr Tint kHeartRed = {Rgb(158, 20, 36), Rgb(228, 48, 56), Rgb(255, 130, 120)};
constexpr Tint kWhite = {Rgb(150, 156, 176), Rgb(226, 230, 240), Rgb(255, 255, 255)};

// The head is 44 pixels wide and the shaft 18, both centred on x = 32, so a turned or mirrored
// copy stays balanced.
const std::vector<Point> kArrowUp = {{32, 5},  {54, 27}, {41, 27}, {41, 54},
                                     {23, 54}, {23, 27}, {10, 27}};
const std::vector<Point> kBolt = {{38, 4},  {14, 36}, {29, 36}, {22, 60},
                                  {50, 24}, {35, 24}, {46, 4}};

std::vector<std::vector<Point>> JumpRightShape() {
    return {Transform(kArrowUp, 45.0f, 1.0f, {-1, 0})};
}

std::vector<std::vector<Point>> BlinkRightShape() {
    // A quarter turn lays the bolt on its side with its lower tip, (22, 60), leading to the right.
    // The shift of 7 makes room on the left for the trailing bars.
    std::vector<std::vector<Point>> parts = {Transform(kBolt, -90.0f, 0.9f, {7, -1})};
    // Each tuple is a bar's left edge, right edge and top. The bars are 6 pixels high at y 17, 28
    // and 39, which leaves 5 pixels between them.
    for (auto [left, right, y] : {std::tuple{5.0f, 19.0f, 17.0f}, std::tuple{3.0f, 15.0f, 28.0f},
                                  std::tuple{6.0f, 19.0f, 39.0f}}) {
        parts.push_back({{left, y}, {right, y}, {right, y + 6}, {left, y + 6}});
    }
    return parts;
}

PixelCanvas Heart() {
    PixelCanvas icon(kSize, kSize);
    auto shade = [](int, int y) {
        // The ratio passes 1 below row 30, so it is clamped: row 0 is light, row 15 is halfway and
        // the rest of the heart keeps the mid tone.
        return Mix(kHeartRed.light, kHeartRed.mid, std::min(1.0f, y / 30.0f));
    };
    // The lobes overlap between x 28.5 and 35.5, and the triangle starts at y 28, above their
    // lowest points at 37.5, so the three merge into one shape.
    icon.Circle(21.0f, 23.0f, 14.5f, shade);
    icon.Circle(43.0f, 23.0f, 14.5f, shade);
    icon.Polygon({{8.0f, 28.0f}, {56.0f, 28.0f}, {32.0f, 56.0f}}, shade);
    // The bevel needs the whole silhouette, so it follows all three shapes; the glints come later
    // so that it does not shade them.
    Bevel(icon, kHeartRed, 3);
    icon.Ellipse(19.0f, 18.0f, 5.5f, 3.5f, Rgb(255, 236, 230));
    icon.Circle(27.0f, 15.5f, 1.6f, Rgb(255, 236, 230));
    return Finish(icon);
}

PixelCanvas Coin() {
    PixelCanvas icon(kSize, kSize);
    icon.Circle(31.0f, 31.0f, 26.0f, kGold[1]);
    icon.Circle(31.0f, 31.0f, 20.0f, kGold[2]);
    Bevel(icon, {kGold[1], kGold[2], kGold[3]}, 2);
    // An embossed star: lit top-left, shaded bottom-right.
    const std::vector<Point> star = {{31, 15}, {35, 27}, {47, 31}, {35, 35},
                                     {31, 47}, {27, 35}, {15, 31}, {27, 27}};
    // The dark copy goes down first, one pixel to the right and below, so the bright star hides
    // all but a thin edge of it.
    icon.Polygon(Transform(star, 0, 1, {1, 1}), kGold[1]);
    icon.Polygon(star, kGold[3]);
    icon.Ellipse(20.0f, 17.0f, 4.0f, 2.5f, Rgb(255, 252, 230));
    return Finish(icon);
}

PixelCanvas Crystal() {
    constexpr Rgba kFacets[5] = {Rgb(92, 40, 168), Rgb(140, 76, 220), Rgb(184, 122, 250),
                                 Rgb(226, 184, 255), Rgb(250, 236, 255)};
    PixelCanvas icon(kSize, kSize);
    // Neighbouring facets share these corner points, which leaves no gaps between them; moving one
    // point reshapes every facet that uses it.
    const Point top{32, 4}, upperLeft{12, 22}, upperRight{52, 22}, lowerLeft{12, 42},
        lowerRight{52, 42}, bottom{32, 60}, tableTop{32, 16}, tableLeft{22, 26}, tableRight{42, 26},
        tableBottom{32, 46};
    icon.Polygon({top, upperLeft, tableLeft, tableTop}, kFacets[4]);
    icon.Polygon({top, tableTop, tableRight, upperRight}, kFacets[3]);
    icon.Polygon({upperLeft, lowerLeft, tableBottom, tableLeft}, kFacets[2]);
    icon.Polygon({upperRight, tableRight, tableBottom, lowerRight}, kFacets[1]);
    icon.Polygon({lowerLeft, bottom, tableBottom}, kFacets[1]);
    icon.Polygon({lowerRight, tableBottom, bottom}, kFacets[0]);
    icon.Polygon({tableTop, tableLeft, tableBottom, tableRight}, kFacets[3]);
    icon.Line(26, 22, 30, 19, kFacets[4]);
    return Finish(icon);
}

PixelCanvas Book() {
    PixelCanvas icon(kSize, kSize);
    // Pages behind the cover, showing at the right and the bottom.
    icon.Rect(18, 10, 34, 46, [](int x, int y) {
        // The cover drawn next hides all but columns 48 to 51 and rows 52 to 55, so only the lines
        // that fall there show, such as column 50 and row 52.
        return (y % 4 == 0 || x % 5 == 0) ? palette::kParchment[0] : palette::kParchment[2];
    });
    const Tint cover = {Rgb(40, 44, 116), Rgb(66, 78, 170), Rgb(116, 132, 226)};
    icon.Rect(10, 6, 38, 46, cover.mid);
    Bevel(icon, cover, 2);
    icon.Rect(10, 6, 7, 46, Rgb(34, 36, 92));
    icon.Rect(17, 6, 1, 46, Rgb(24, 24, 60));
    const std::vector<Point> gem = {{32, 16}, {41, 29}, {32, 42}, {23, 29}};
    icon.Polygon(Transform(gem, 0, 1, {1, 1}), kGold[1]);
    icon.Polygon(gem, kGold[2]);
    icon.Polygon({{32, 16}, {41, 29}, {32, 29}, {23, 29}}, kGold[3]);
    // The studs are spaced on the cover right of the spine, x 18 to 47, not on its full width:
    // both columns stay 2 pixels clear of its sides.
    for (auto [x, y] : {std::pair{20, 9}, std::pair{43, 9}, std::pair{20, 47}, std::pair{43, 47}}) {
        icon.Rect(x, y, 3, 3, kGold[2]);
    }
    return Finish(icon);
}

PixelCanvas Energy() { return Finish(Solid({kBolt}, kYellow)); }

PixelCanvas Jump() {
    const std::vector<Point> chevron = {{32, 4}, {58, 30}, {44, 30}, {32, 18}, {20, 30}, {6, 30}};
    // At 0.9 scale a chevron is 23.4 pixels high and the copies sit 24 apart, so the lower one
    // begins just below the upper one's feet.
    return Finish(Solid(
        {Transform(chevron, 0, 0.9f, {-1, 2}), Transform(chevron, 0, 0.9f, {-1, 26})}, kAmber));
}

PixelCanvas Pause() {
    return Finish(Solid(
        {{{13, 8}, {27, 8}, {27, 54}, {13, 54}}, {{35, 8}, {49, 8}, {49, 54}, {35, 54}}}, kWhite));
}

// The day/night toggle's two icons: a sun with eight rays, a crescent moon with two stars.
PixelCanvas Sun() {
    PixelCanvas icon(kSize, kSize);
    for (int i = 0; i < 8; ++i) {
        const std::vector<Point> ray = {{29, 2}, {35, 2}, {32, 12}};
        // Each ray's point faces inwards and stops at y 12, while the disc begins at y 16, which
        // keeps them 4 pixels apart.
        icon.Polygon(Transform(ray, 45.0f * i, 1.0f, {0, 0}), kYellow.mid);
    }
    icon.Circle(32.0f, 32.0f, 16.0f, kYellow.mid);
    Bevel(icon, kYellow, 3);
    icon.Ellipse(26.0f, 25.0f, 4.0f, 2.5f, kYellow.light);
    return Finish(icon);
}

PixelCanvas Moon() {
    const Tint pale = {Rgb(132, 144, 196), Rgb(210, 218, 246), Rgb(250, 252, 255)};
    PixelCanvas icon(kSize, kSize);
    icon.Circle(30.0f, 33.0f, 24.0f, pale.mid);
    // Painting with kClear cuts the crescent out of the disc. It comes before the bevel, so that
    // the inner edge is shaded too, and before the stars, whose centres both lie within this
    // circle's radius of 20 and would be wiped.
    icon.Circle(42.0f, 25.0f, 20.0f, kClear);
    Bevel(icon, pale, 3);
    icon.Circle(20.0f, 42.0f, 2.5f, pale.dark);
    icon.Circle(28.0f, 50.0f, 1.8f, pale.dark);
    for (Point star : {Point{48.0f, 44.0f}, Point{55.0f, 12.0f}}) {
        icon.Polygon({{star.x, star.y - 5},
                      {star.x + 2, star.y},
                      {star.x, star.y + 5},
                      {star.x - 2, star.y}},
                     kYellow.light);
        icon.Rect(static_cast<int>(star.x) - 4, static_cast<int>(star.y), 9, 1, kYellow.light);
    }
    return Finish(icon);
}

// An advertisement to watch: a screen with a play triangle.
PixelCanvas Advertisement() {
    const Tint screen = {Rgb(40, 150, 90), Rgb(70, 200, 120), Rgb(170, 250, 190)};
    PixelCanvas icon(kSize, kSize);
    icon.Rect(6, 12, 52, 38, screen.mid);
    Bevel(icon, screen, 3);
    icon.Polygon({{26, 21}, {43, 31}, {26, 41}}, Rgb(255, 255, 255));
    icon.Rect(24, 52, 16, 4, screen.dark);
    return Finish(icon);
}

}  // namespace

void DrawUiArt(ArtSink& sink) {
    sink.Add("ui_jump_right", Finish(Solid(JumpRightShape(), kAmber)), kIconPixelsPerUnit);
    // The outline is mirrored before it is shaded, not the finished icon, so the lit side and the
    // drop shadow fall the same way in both directions.
    sink.Add("ui_jump_left", Finish(Solid(Mirrored(JumpRightShape()), kAmber)), kIconPixelsPerUnit);
    sink.Add("ui_blink_right", Finish(Solid(BlinkRightShape(), kElectric, 2)), kIconPixelsPerUnit);
    sink.Add("ui_blink_left", Finish(Solid(Mirrored(BlinkRightShape()), kElectric, 2)),
             kIconPixelsPerUnit);
    sink.Add("ui_heart", Heart(), kIconPixelsPerUnit);
    sink.Add("ui_coin", Coin(), kIconPixelsPerUnit);
    sink.Add("ui_crystal", Crystal(), kIconPixelsPerUnit);
    sink.Add("ui_book", Book(), kIconPixelsPerUnit);
    sink.Add("ui_energy", Energy(), kIconPixelsPerUnit);
    sink.Add("ui_jump", Jump(), kIconPixelsPerUnit);
    sink.Add("ui_pause", Pause(), kIconPixelsPerUnit);
    sink.Add("ui_sun", Sun(), kIconPixelsPerUnit);
    sink.Add("ui_moon", Moon(), kIconPixelsPerUnit);
    sink.Add("ui_ad", Advertisement(), kIconPixelsPerUnit);
}

}  // namespace content

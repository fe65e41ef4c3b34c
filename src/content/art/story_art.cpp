// The backdrops of the story's pictures, 96 x 64 pixels drawn at three canvas units a pixel:
// the spire under the night sky, a torch-lit hall, a rest floor's stained glass, the cracked ice
// of a door, and the whispering deep. A fragment's picture lays a few of the game's own sprites
// over one of them (content/story/fragments.txt names both).
#include <algorithm>
#include <cmath>

#include "content/art/art_sink.h"
#include "content/art/palette.h"

namespace content {

namespace {

constexpr int kW = 96;
constexpr int kH = 64;
constexpr float kPixelsPerUnit = 1.0f / 3.0f;

PixelCanvas Gradient(Rgba top, Rgba bottom) {
    PixelCanvas c(kW, kH);
    c.Rect(0, 0, kW, kH, [&](int, int y) { return Mix(top, bottom, y / static_cast<float>(kH)); });
    return c;
}

void Stars(PixelCanvas& c, int rows, uint32_t seed) {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float h = Hash01(x, y, seed);
            if (h > 0.985f)
                c.Set(x, y, Rgb(255, 250, 220));
            else if (h > 0.975f)
                c.Set(x, y, Rgb(150, 160, 210));
        }
    }
}

void Bricks(PixelCanvas& c, const palette::Ramp4& stone, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int row = (y - top) / 6;
            const bool mortar = (y - top) % 6 == 0 || (x + (row % 2) * 6) % 12 == 0;
            const float n = Hash01(x / 2, y / 2, 11u);
            c.Set(x, y, mortar ? stone[0] : (n > 0.7f ? stone[2] : stone[1]));
        }
    }
}

// The spire upside down: its crown in the ground, its floors hanging from the clouds.
PixelCanvas Night() {
    PixelCanvas c = Gradient(Rgb(10, 12, 34), Rgb(44, 34, 80));
    Stars(c, 40, 3u);
    c.Circle(78.0f, 12.0f, 6.0f, Rgb(236, 232, 200));
    c.Circle(80.0f, 10.0f, 5.0f, Rgb(10, 12, 34));
    c.Polygon({{40, 8}, {56, 8}, {54, 44}, {48, 58}, {42, 44}}, palette::kStone[1]);
    for (int y = 12; y < 44; y += 6) c.Rect(43, y, 10, 1, palette::kStone[0]);
    for (int y = 14; y < 42; y += 12) c.Rect(47, y, 2, 3, palette::kFire[2]);
    c.Rect(0, 56, kW, 8, Rgb(20, 20, 30));
    c.Polygon({{30, 56}, {66, 56}, {60, 60}, {36, 60}}, palette::kStone[0]);
    return c;
}

PixelCanvas Hall() {
    PixelCanvas c(kW, kH);
    Bricks(c, palette::kStone, 0, kH);
    // The torches' warm light falls off with the distance to either torch.
    c.Map([](int x, int y, Rgba col) {
        const float a = static_cast<float>((x - 16) * (x - 16) + (y - 24) * (y - 24));
        const float b = static_cast<float>((x - 80) * (x - 80) + (y - 24) * (y - 24));
        const float light = 1.0f - std::min(1.0f, std::min(a, b) / 900.0f);
        return Mix(Darken(col, 0.45f), palette::kFire[2], 0.35f * light);
    });
    c.Rect(0, 52, kW, 12, palette::kStoneDark[2]);
    c.Rect(0, 52, kW, 1, palette::kStoneDark[3]);
    return c;
}

PixelCanvas Glass() {
    PixelCanvas c(kW, kH);
    constexpr Rgba kPanes[] = {Rgb(196, 44, 60), Rgb(40, 120, 200), Rgb(220, 176, 40),
                               Rgb(70, 170, 90), Rgb(140, 70, 190)};
    c.Rect(0, 0, kW, kH, [&](int x, int y) {
        const int cell = (x / 12) * 7 + (y / 10) * 3;
        const bool lead = x % 12 == 0 || y % 10 == 0;
        return lead ? Rgb(30, 26, 40)
                    : Mix(kPanes[cell % 5], Rgb(255, 255, 255), 0.15f * Hash01(x, y, 5u));
    });
    c.Rect(0, 52, kW, 12, palette::kStoneDark[2]);
    c.Rect(0, 52, kW, 1, palette::kGold[2]);
    return c;
}

PixelCanvas Ice() {
    PixelCanvas c = Gradient(Rgb(14, 30, 52), Rgb(4, 8, 18));
    c.Rect(0, 20, kW, 8, palette::kIce[1]);
    c.Rect(0, 20, kW, 2, palette::kIce[3]);
    for (int i = 0; i < 7; ++i) {
        const int x = 10 + 13 * i;
        c.Line(x, 20, x + (i % 2 ? 5 : -5), 27, palette::kIce[0]);
    }
    c.Rect(38, 20, 20, 8, kClear);
    for (int i = 0; i < 14; ++i) {
        const int x = 36 + static_cast<int>(Hash(i, 0, 7u) % 24u);
        const int y = 30 + static_cast<int>(Hash(i, 1, 7u) % 30u);
        c.Rect(x, y, 2, 2, palette::kIce[2]);
    }
    return c;
}

PixelCanvas Deep() {
    PixelCanvas c = Gradient(Rgb(8, 6, 16), Rgb(30, 10, 40));
    for (int r = 8; r < 60; r += 9) {
        for (int a = 0; a < 360; a += 3) {
            const float t = static_cast<float>(a) * 3.14159265f / 180.0f;
            const int x = 48 + static_cast<int>(r * std::cos(t));
            const int y = 34 + static_cast<int>(0.6f * r * std::sin(t));
            if (c.Inside(x, y)) c.Blend(x, y, Rgb(160, 110, 230, 120 - r));
        }
    }
    return c;
}

}  // namespace

void DrawStoryArt(ArtSink& sink) {
    sink.Add("story_night", Night(), kPixelsPerUnit);
    sink.Add("story_hall", Hall(), kPixelsPerUnit);
    sink.Add("story_glass", Glass(), kPixelsPerUnit);
    sink.Add("story_ice", Ice(), kPixelsPerUnit);
    sink.Add("story_deep", Deep(), kPixelsPerUnit);
}

}  // namespace content

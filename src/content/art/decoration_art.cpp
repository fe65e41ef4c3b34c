// Furnishings that light and dress the tower: wall torches, candle clusters, hanging banners
// and the soft light halo drawn behind flames.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/art_sink.h"
#include "content/art/flame_shape.h"
#include "content/art/palette.h"

namespace content {

namespace {

using palette::kInk;
using palette::kIron;
using palette::kWood;

// Wood and iron are ringed in ink first and the flame goes on last, so the fire gets no dark edge
// of its own. The index into kFrames is unchecked: frame must be 0, 1 or 2.
PixelCanvas Torch(int frame) {
    PixelCanvas torch(10, 20);
    torch.Rect(4, 11, 2, 8, [](int x, int) { return x == 4 ? kWood[2] : kWood[1]; });
    torch.Rect(2, 8, 6, 1, kIron[3]);
    torch.Rect(2, 9, 6, 1, kIron[2]);
    torch.Rect(3, 10, 4, 1, kIron[1]);
    torch.Rect(3, 13, 4, 2, [](int x, int y) { return x == 3 && y == 13 ? kIron[3] : kIron[1]; });
    torch.Outline(kInk);
    static constexpr std::array<FlameShape, 3> kFrames = {{
        {5.0f, 8.5f, 8.5f, 3.0f, -1.2f},
        {5.0f, 8.5f, 9.0f, 3.2f, 0.9f},
        {5.0f, 8.5f, 7.8f, 2.8f, 0.2f},
    }};
    // A base at 8.5 puts the centre of row 8 exactly at the flame's foot, so the fire overlaps the
    // top iron row instead of floating above it.
    DrawFlame(torch, kFrames[frame]);
    return torch;
}

struct Candle {
    int x;
    int height;
};

// All the wax is laid down before the single Outline call, and the flames need a second pass after
// it, or they would be ringed too. Each candle takes three columns from its x.
PixelCanvas Candles(int width, const std::vector<Candle>& candles, int frame) {
    using palette::kWax;
    PixelCanvas canvas(width, 14);
    const int floor = 12;  // lowest wax row; the outline takes the row below
    for (const Candle& c : candles) {
        // Candles grow upwards from the shared floor: height 5 gives top 8, so the wax fills rows
        // 8 to 12.
        const int top = floor - c.height + 1;
        canvas.Rect(c.x, top, 3, c.height, [c](int x, int) {
            return x == c.x ? kWax[2] : x == c.x + 1 ? kWax[1] : kWax[0];
        });
        canvas.Set(c.x + 1, top, kWax[2]);
        // The drip sits two rows below the top, so a candle needs a height of at least 3 to keep
        // it on the wax.
        canvas.Set(c.x + ((c.x / 3) % 2 == 0 ? 0 : 2), top + 2, kWax[2]);  // a drip down one side
    }
    canvas.Outline(kInk);
    for (size_t i = 0; i < candles.size(); ++i) {
        const Candle& c = candles[i];
        const int top = floor - c.height + 1;
        canvas.Set(c.x + 1, top - 1, Rgb(40, 30, 24));
        // Neighbours alternate between tall and short, and the next frame swaps them: candle 0 is
        // tall in frame 0 and short in frame 1.
        const bool tall = ((static_cast<int>(i) + frame) % 2) == 0;
        DrawFlame(canvas, {c.x + 1.5f, top - 0.5f, tall ? 4.5f : 3.5f, 1.4f, tall ? 0.6f : -0.5f});
    }
    return canvas;
}

struct BannerColors {
    std::array<Rgba, 3> cloth;   // dark, mid, light
    std::array<Rgba, 2> emblem;  // shade, light
};

// Painted back to front: cloth, emblem, rod, finials, then one ink ring around the whole
// silhouette.
PixelCanvas Banner(const BannerColors& colors, const std::vector<std::string_view>& emblem) {
    PixelCanvas banner(16, 36);
    // Cloth with soft vertical folds and a swallowtail cut at the bottom.
    for (int x = 2; x <= 13; ++x) {
        // The edges hang lower than the middle: x = 2 gives 5.5 * 0.55 = 3.025, so row 33, while x
        // = 7 ends at row 30.
        const int bottom = 30 + static_cast<int>(std::fabs(x - 7.5f) * 0.55f);
        // The sine repeats about every 5.7 columns, giving roughly two folds across the cloth; x =
        // 4 falls in a dark one, x = 7 in a light one.
        const float fold = std::sin(x * 1.1f);
        const Rgba shade = fold > 0.45f    ? colors.cloth[2]
                           : fold < -0.55f ? colors.cloth[0]
                                           : colors.cloth[1];
        for (int y = 2; y <= bottom; ++y) {
            const bool trim = x == 2 || x == 13 || y == 4 || y == 26;
            banner.Set(x, y, trim ? palette::kGold[y == 4 || y == 26 ? 2 : 1] : shade);
        }
    }
    // Eight columns starting at 4 cover 4 to 11, which centres the emblem on cloth spanning 2 to
    // 13. Wider rows would run into the trim.
    banner.Stamp(4, 10, emblem, Legend{{'g', colors.emblem[1]}, {'G', colors.emblem[0]}});
    // The hanging rod with gold finials.
    banner.Rect(0, 1, 16, 1, kWood[2]);
    // Covers the cloth's first row, so the fabric appears to hang from behind the rod.
    banner.Rect(0, 2, 16, 1, kWood[1]);
    banner.Rect(0, 0, 2, 3, palette::kGold[2]);
    banner.Rect(14, 0, 2, 3, palette::kGold[1]);
    banner.Outline(kInk);
    return banner;
}

// Banner emblems, 8 pixels wide: a crown, a star, the tower, a moon.
// clang-format off
const std::vector<std::string_view> kCrown = {
    "g..gg..g",
    "gg.gg.gg",
    "gGgGGgGg",
    "gggggggg",
    "GGGGGGGG",
    "gggggggg",
};
// The views point into string literals, which live as long as the program, so the emblems own no
// text.
const std::vector<std::string_view> kStar = {
    "...gg...",
    "...gg...",
    "gggggggg",
    ".gGggGg.",
    "..gggg..",
    ".gg..gg.",
    "gG....Gg",
};
const std::vector<std::string_view> kTower = {
    "..g..g..",
    "..gggg..",
    "..gGGg..",
    "..gggg..",
    ".gggggg.",
    ".gG..Gg.",
    ".gG..Gg.",
    "gggggggg",
};
const std::vector<std::string_view> kMoon = {
    "..gggg..",
    ".ggG....",
    "ggG.....",
    "ggG.....",
    "ggG.....",
    ".ggG....",
    "..gggg..",
};
// clang-format on

void AddBanners(ArtSink& sink) {
    const std::array<Rgba, 2> gold = {palette::kGold[1], palette::kGold[3]};
    // Shade comes first, then light, the order Banner relies on when it maps 'G' and 'g'.
    const std::array<Rgba, 2> silver = {kIron[2], Rgb(232, 236, 244)};
    sink.Add("banner_1",
             Banner({{Rgb(100, 20, 30), Rgb(150, 32, 42), Rgb(196, 58, 58)}, gold}, kCrown));
    sink.Add("banner_2",
             Banner({{Rgb(26, 38, 100), Rgb(40, 64, 148), Rgb(66, 98, 196)}, silver}, kStar));
    sink.Add("banner_4",
             Banner({{Rgb(22, 66, 40), Rgb(36, 102, 56), Rgb(62, 140, 74)}, gold}, kTower));
    sink.Add("banner_5",
             Banner({{Rgb(54, 26, 84), Rgb(84, 42, 124), Rgb(118, 68, 166)}, gold}, kMoon));
}

PixelCanvas Glow() {
    PixelCanvas glow(32, 32);
    glow.Map([](int x, int y, Rgba) {
        // Measured from the pixel's centre, so the halo is symmetric about the point between
        // columns 15 and 16.
        const float dx = (x + 0.5f - 16.0f) / 16.0f;
        const float dy = (y + 0.5f - 16.0f) / 16.0f;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r >= 1.0f) return kClear;
        // Squaring makes the light fade quickly and reach zero smoothly at the rim: r = 0.5 leaves
        // 0.25, an alpha of 52.
        const float falloff = (1.0f - r) * (1.0f - r);
        return WithAlpha(Mix(Rgb(255, 176, 90), Rgb(255, 244, 210), falloff),
                         static_cast<int>(210.0f * falloff));
    });
    return glow;
}

}  // namespace

void DrawDecorationArt(ArtSink& sink) {
    for (int frame = 0; frame < 3; ++frame)
        sink.Add("torch_" + std::to_string(frame), Torch(frame));
    const std::vector<Candle> four = {{2, 5}, {6, 8}, {11, 6}, {15, 4}};
    const std::vector<Candle> five = {{1, 4}, {5, 7}, {9, 9}, {14, 6}, {19, 5}};
    // Two frames complete the flicker, as the flame heights depend only on the parity of index
    // plus frame.
    for (int frame = 0; frame < 2; ++frame) {
        sink.Add("candle4_" + std::to_string(frame), Candles(20, four, frame));
        sink.Add("candle5_" + std::to_string(frame), Candles(24, five, frame));
    }
    AddBanners(sink);
    sink.Add("glow", Glow());
}

}  // namespace content

// The tower itself: wall and floor tiles (they repeat across every wall, so each tile wraps
// seamlessly), the ice doors, thorns, climbable vines, the jump rune line, the glass band of the
// rest floors and the direction signs.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/art_sink.h"
#include "content/art/palette.h"

namespace content {

namespace {

using palette::Ramp4;

struct BrickStyle {
    int brickWidth;
    int brickHeight;
    int rowOffset;  // horizontal shift of every other row
    Ramp4 ramp;     // darkest to lightest
    Rgba mortar;
    float bevel;    // strength of the lit top-left and shaded bottom-right edges
    float speckle;  // share of pixels with grain
    uint32_t seed;
};

// Bricks whose size divides the tile, so that every feature repeats with the tile's period.
PixelCanvas BrickTile(int size, const BrickStyle& s) {
    PixelCanvas tile(size, size);
    const int columns = size / s.brickWidth;
    tile.Map([&](int x, int y, Rgba) {
        const int row = y / s.brickHeight;
        const int ly = y % s.brickHeight;
        const int shifted = (x - (row % 2) * s.rowOffset + size) % size;
        const int column = (shifted / s.brickWidth) % columns;
        const int lx = shifted % s.brickWidth;
        if (ly == s.brickHeight - 1 || lx == s.brickWidth - 1) {
            return Hash01(x, y, s.seed + 7) < 0.2f ? Darken(s.mortar, 0.3f) : s.mortar;
        }
        const float tone = Hash01(column, row, s.seed);
        Rgba c = Mix(s.ramp[1], s.ramp[2], 0.25f + 0.6f * tone);
        if ((lx == 0 && ly == 0)) {
            c = Mix(c, s.ramp[3], s.bevel);
        } else if (ly == 0 || lx == 0) {
            c = Mix(c, s.ramp[3], s.bevel * 0.6f);
        } else if (ly == s.brickHeight - 2 || lx == s.brickWidth - 2) {
            c = Mix(c, s.ramp[0], s.bevel * 0.8f);
        }
        const float grain = Hash01(x, y, s.seed + 1);
        if (grain < s.speckle) c = Mix(c, s.ramp[0], 0.55f);
        if (grain > 1.0f - s.speckle * 0.5f) c = Mix(c, s.ramp[3], 0.35f);
        // One chip per brick: a short dark notch at a hashed spot inside it.
        const uint32_t chip = Hash(column, row, s.seed + 3);
        const int chipX = 2 + static_cast<int>(chip % static_cast<uint32_t>(s.brickWidth - 5));
        const int chipY =
            2 + static_cast<int>((chip >> 8) % static_cast<uint32_t>(s.brickHeight - 4));
        if ((lx == chipX && ly == chipY) ||
            (lx == chipX + 1 && ly == chipY + static_cast<int>((chip >> 16) & 1u))) {
            c = s.ramp[0];
        }
        return c;
    });
    return tile;
}

PixelCanvas IceDoor() {
    using palette::kIce;
    PixelCanvas door(40, 16);
    door.Map([](int x, int y, Rgba) {
        if (x == 0 || y == 0 || x == 39 || y == 15) return Mix(kIce[0], palette::kInk, 0.45f);
        // Light from above: pale at the top, deep blue at the bottom, dithered between shades.
        const float shade = 3.0f - (static_cast<float>(y - 1) / 13.0f) * 2.4f;
        const int low = static_cast<int>(shade);
        const float frac = shade - static_cast<float>(low);
        Rgba c = kIce[std::min(3, low + (Dither(x, y, frac) ? 1 : 0))];
        if (x == 1 || x == 38 || y == 14) c = Mix(c, kIce[0], 0.5f);
        return c;
    });
    // Facet glints running diagonally through the slab.
    const Rgba glint = WithAlpha(kIce[3], 170);
    for (int start : {5, 7, 19, 29, 31}) door.Line(start, 13, start + 7, 2, glint);
    // Cracks that promise the slab will break.
    const Rgba crack = Mix(kIce[0], palette::kInk, 0.3f);
    door.Line(14, 1, 16, 5, crack);
    door.Line(16, 5, 15, 9, crack);
    door.Line(16, 5, 19, 7, crack);
    door.Line(26, 14, 27, 10, crack);
    door.Line(27, 10, 30, 8, crack);
    // A frost rune in the middle and a few sparkles.
    const Rgba rune = Rgb(240, 254, 255);
    door.Line(20, 5, 20, 11, WithAlpha(rune, 200));
    door.Line(17, 8, 23, 8, WithAlpha(rune, 200));
    door.Set(18, 6, WithAlpha(rune, 150));
    door.Set(22, 6, WithAlpha(rune, 150));
    door.Set(18, 10, WithAlpha(rune, 150));
    door.Set(22, 10, WithAlpha(rune, 150));
    for (auto [x, y] : {std::pair{9, 3}, std::pair{33, 4}, std::pair{4, 9}}) {
        door.Set(x, y, rune);
        door.Set(x - 1, y, WithAlpha(rune, 120));
        door.Set(x + 1, y, WithAlpha(rune, 120));
        door.Set(x, y - 1, WithAlpha(rune, 120));
        door.Set(x, y + 1, WithAlpha(rune, 120));
    }
    return door;
}

struct Spike {
    float left;
    float right;
    float tipX;
    float tipY;
};

// Iron spikes on a root plate. Only the plate is outlined: a dark ring would blunt the points,
// so each spike carries its own dark right-hand edge instead.
PixelCanvas Thorns(std::initializer_list<Spike> spikes) {
    using palette::kIron;
    PixelCanvas thorns(16, 12);
    thorns.Rect(1, 9, 14, 2, [](int x, int y) {
        return y == 9 ? kIron[1] : (x % 3 == 0 ? kIron[0] : kIron[1]);
    });
    thorns.Outline(palette::kInk);
    for (const Spike& s : spikes) {
        thorns.Polygon({{s.left, 10.0f}, {s.tipX, s.tipY}, {s.right, 10.0f}}, [s](int x, int y) {
            const float px = x + 0.5f;
            const float along = (y + 0.5f - s.tipY) / (10.0f - s.tipY);
            const float rightEdge = s.tipX + (s.right - s.tipX) * along;
            if (y < s.tipY + 1.5f) return palette::kGem[3];
            if (y < s.tipY + 3.0f) return palette::kGem[px < s.tipX ? 2 : 1];
            if (px > rightEdge - 1.0f) return kIron[0];
            return px < s.tipX ? kIron[3] : kIron[2];
        });
    }
    return thorns;
}

// A vine climbing a wall face; it repeats vertically every 16 pixels.
PixelCanvas MantisClaw() {
    using palette::kVine;
    PixelCanvas vine(6, 16);
    constexpr float kTau = 6.2831853f;
    for (int y = 0; y < 16; ++y) {
        const int x = static_cast<int>(std::floor(2.0f + 1.3f * std::sin(kTau * y / 16.0f)));
        vine.Set(x, y, kVine[1]);
        vine.Set(x + 1, y, kVine[0]);
    }
    // Leaves and little hooked grips, alternating sides.
    vine.Stamp(0, 0,
               {
                   "......",
                   "......",
                   "....ll",
                   "...lL.",
                   "......",
                   "......",
                   ".....h",
                   "....h.",
                   "......",
                   "......",
                   "LL....",
                   ".lL...",
                   "......",
                   "......",
                   "h.....",
                   ".h....",
               },
               Legend{{'l', kVine[1]}, {'L', kVine[2]}, {'h', Rgb(206, 214, 170)}});
    return vine;
}

PixelCanvas JumpPad() {
    PixelCanvas pad(16, 4);
    pad.Stamp(
        0, 0,
        {
            "..R.........R...",
            ".R.R.......RR...",
            "..R.r.....R.R...",
            "rrrrrrrrrrrrrrrr",
        },
        Legend{{'R', WithAlpha(palette::kFire[3], 150)}, {'r', WithAlpha(palette::kFire[2], 90)}});
    return pad;
}

// Stained glass lit from behind: one diamond pane per tile along both diagonals, cyan and amber
// alternating, each pane brightest towards its centre.
PixelCanvas RestGlass() {
    constexpr Rgba kCyan[3] = {Rgb(150, 204, 228), Rgb(196, 236, 250), Rgb(240, 253, 255)};
    constexpr Rgba kAmber[3] = {Rgb(232, 196, 136), Rgb(250, 226, 178), Rgb(255, 248, 224)};
    PixelCanvas glass(16, 16);
    glass.Map([&](int x, int y, Rgba) {
        const int u = (x + y) % 16;
        const int v = (x - y + 16) % 16;
        if (u == 0 || v == 0) return Rgb(92, 102, 132);
        const bool amber = (((x + y) / 16 + (x - y + 16) / 16) % 2) == 1;
        const Rgba* ramp = amber ? kAmber : kCyan;
        const int edge = std::min(std::min(u, 16 - u), std::min(v, 16 - v));
        if (edge == 1) return (u == 1 || v == 1) ? ramp[1] : ramp[0];
        if (edge >= 4) return ramp[2];
        return Dither(x, y, (edge - 1) / 3.0f) ? ramp[2] : ramp[1];
    });
    return glass;
}

PixelCanvas SignRight() {
    using palette::kWood;
    PixelCanvas sign(16, 16);
    sign.Rect(7, 9, 2, 6, [](int x, int) { return x == 7 ? kWood[2] : kWood[1]; });
    sign.Polygon({{1, 2}, {11, 2}, {15, 6.5f}, {11, 11}, {1, 11}}, [](int x, int y) {
        if (y == 2) return kWood[3];
        if (y == 10) return kWood[1];
        return Hash01(x / 3, y, 41) < 0.3f ? kWood[1] : kWood[2];
    });
    sign.Stamp(3, 4,
               {
                   "......a..",
                   "......aa.",
                   "aaaaaaaaa",
                   "......aa.",
                   "......a..",
               },
               Legend{{'a', palette::kParchment[2]}});
    sign.Set(2, 6, palette::kIron[3]);
    sign.Outline(palette::kInk);
    return sign;
}

}  // namespace

void DrawTowerArt(ArtSink& sink) {
    sink.Add("stone_tile",
             BrickTile(16, {16, 8, 8, palette::kStone, palette::kMortar, 0.7f, 0.12f, 11}));
    sink.Add("stone_tile_dark",
             BrickTile(16, {8, 8, 4, palette::kStoneDark, Rgb(16, 17, 25), 0.6f, 0.1f, 23}));
    sink.Add("back_wall_tile",
             BrickTile(16, {16, 8, 8, palette::kBackWall, Rgb(11, 12, 19), 0.45f, 0.08f, 37}));
    sink.Add("ice_door", IceDoor());
    // Spikes step one pixel per side every two rows: steep enough to read as points, wide
    // enough that the step pattern stays clean.
    sink.Add(
        "thorn_1",
        Thorns({{0.5f, 7.5f, 4.0f, 3.0f}, {4.5f, 11.5f, 8.0f, 1.0f}, {8.5f, 15.5f, 12.0f, 3.0f}}));
    sink.Add(
        "thorn_2",
        Thorns({{0.5f, 8.5f, 4.5f, 1.5f}, {6.5f, 11.5f, 9.0f, 5.0f}, {9.5f, 15.5f, 12.5f, 3.0f}}));
    sink.Add("thorn_3", Thorns({{0.5f, 8.5f, 4.5f, 1.0f}, {7.5f, 15.5f, 11.5f, 1.5f}}));
    sink.Add("thorn_4", Thorns({{0.5f, 5.5f, 3.0f, 5.0f},
                                {3.5f, 9.5f, 6.5f, 3.0f},
                                {7.0f, 12.0f, 9.5f, 5.0f},
                                {10.5f, 15.5f, 13.0f, 4.0f}}));
    sink.Add("mantis_claw", MantisClaw());
    sink.Add("jump_pad", JumpPad());
    sink.Add("rest_glass", RestGlass());
    PixelCanvas sign = SignRight();
    sink.Add("sign_right", sign);
    sign.MirrorHorizontal();
    sink.Add("sign_left", sign);
}

}  // namespace content

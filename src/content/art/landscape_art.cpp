// The main menu's landscape: a valley at the foot of the tower, painted in layers that the
// day/night manager tints. Every layer is a full-screen canvas of kWidth x kHeight pixels, one
// pixel for six canvas units, so the layers line up by construction; most of each is clear.
//
// Far to near: the sky with the sun (landscape_bg7), clouds (bg6), snowy mountains (bg5), the
// tower on its hill (bg4), blue-green hills (bg3), a pine forest (bg2) and the meadow (bg1).
// Then two trees, a bush, the eight ground tiles along the grass line and the night glow: moon,
// stars where the sky shows, and the tower's lit windows. By night the far layers go black, so
// what the glow lights is all that shows of them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/art_sink.h"
#include "content/art/landscape_layout.h"
#include "content/art/palette.h"

namespace content {

namespace {

using landscape::kGroundLine;
using landscape::kHeight;
using landscape::kWidth;

constexpr float kPi = 3.14159265f;

// A ridge line: the height above the ground line at column x, as a sum of waves.
struct Wave {
    float amplitude;
    float period;
    float phase;
};

float Ridge(int x, float base, const std::vector<Wave>& waves) {
    float h = base;
    for (const Wave& w : waves) h += w.amplitude * std::sin(2.0f * kPi * (x / w.period) + w.phase);
    return h;
}

// Fills every column from its ridge down to `bottom` (a row), shading by the depth below the
// ridge with a dithered step between `top` and `deep`. The ridge itself catches the light, and a
// few darker and lighter specks give the slope a texture.
void FillRidge(PixelCanvas& c, int bottom, Rgba top, Rgba deep, float shadeDepth,
               const std::function<float(int)>& ridgeHeight) {
    const Rgba rim = Mix(top, Rgb(255, 255, 230), 0.3f);
    for (int x = 0; x < kWidth; ++x) {
        const int ridge = kGroundLine - static_cast<int>(std::round(ridgeHeight(x)));
        for (int y = std::max(ridge, 0); y < bottom && y < kHeight; ++y) {
            const float t = std::min(1.0f, (y - ridge) / shadeDepth);
            Rgba col = Dither(x, y, t) ? deep : top;
            const float speck = Hash01(x, y, 17);
            if (y == ridge)
                col = rim;
            else if (speck < 0.03f)
                col = Darken(deep, 0.15f);
            else if (speck > 0.985f)
                col = Mix(top, rim, 0.6f);
            c.Set(x, y, col);
        }
    }
}

PixelCanvas Sky() {
    PixelCanvas c(kWidth, kHeight);
    // Deep blue at the top to a warm haze at the horizon, in dithered bands.
    const Rgba zenith = Rgb(58, 110, 196);
    const Rgba middle = Rgb(116, 170, 228);
    const Rgba haze = Rgb(246, 214, 170);
    c.Rect(0, 0, kWidth, kGroundLine + 4, [&](int x, int y) {
        const float t = static_cast<float>(y) / kGroundLine;
        const float steps = 10.0f;
        const float band = std::floor(t * steps) / steps;
        const float next = std::min(1.0f, band + 1.0f / steps);
        const float within = t * steps - std::floor(t * steps);
        const float shade = Dither(x, y, within) ? next : band;
        return shade < 0.55f ? Mix(zenith, middle, shade / 0.55f)
                             : Mix(middle, haze, (shade - 0.55f) / 0.45f);
    });
    // The sun low over the tower, in a halo.
    const Point sun = landscape::kSun;
    for (int y = 0; y < kGroundLine; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float d = std::hypot(x + 0.5f - sun.x, y + 0.5f - sun.y);
            if (d < 20.0f)
                c.Set(x, y, Mix(c.At(x, y), Rgb(255, 246, 214), (20.0f - d) / 20.0f * 0.6f));
        }
    }
    c.Circle(sun.x, sun.y, 9.5f, Rgb(255, 226, 140));
    c.Circle(sun.x, sun.y, 7.5f, Rgb(255, 246, 200));
    return c;
}

void Cloud(PixelCanvas& c, float x, float y, float size) {
    const Rgba light = Rgb(255, 255, 255);
    const Rgba shade = Rgb(206, 222, 244);
    c.Ellipse(x, y + size * 0.35f, size * 1.6f, size * 0.45f, shade);
    c.Circle(x - size * 0.7f, y + size * 0.1f, size * 0.55f, light);
    c.Circle(x + size * 0.1f, y - size * 0.2f, size * 0.75f, light);
    c.Circle(x + size * 0.9f, y + size * 0.1f, size * 0.5f, light);
    c.Rect(static_cast<int>(x - size * 1.5f), static_cast<int>(y + size * 0.35f),
           static_cast<int>(size * 3.0f), 2, shade);
    // The underside in the shade of the cloud itself, the tops catching the sun.
    c.Ellipse(x, y + size * 0.5f, size * 1.3f, size * 0.25f, Rgb(180, 198, 230));
    c.Circle(x - size * 0.2f, y - size * 0.55f, size * 0.3f, Rgb(255, 250, 236));
    c.Circle(x - size * 0.9f, y - size * 0.15f, size * 0.2f, Rgb(255, 246, 226));
}

PixelCanvas Clouds() {
    PixelCanvas c(kWidth, kHeight);
    Cloud(c, 34.0f, 70.0f, 9.0f);
    Cloud(c, 120.0f, 52.0f, 7.0f);
    Cloud(c, 160.0f, 92.0f, 6.0f);
    Cloud(c, 76.0f, 100.0f, 5.0f);
    return c;
}

PixelCanvas Mountains() {
    PixelCanvas c(kWidth, kHeight);
    const Rgba rock = Rgb(132, 150, 196);
    const Rgba rockShade = Rgb(108, 122, 172);
    const Rgba snow = Rgb(240, 246, 255);
    // Peaks as triangles of different heights; the lit left flank, the shaded right.
    struct Peak {
        float x, height, width;
    };
    const std::vector<Peak> peaks = {
        {10, 52, 34}, {46, 40, 30}, {84, 58, 40}, {128, 44, 34}, {168, 54, 36}};
    for (const Peak& p : peaks) {
        const float top = kGroundLine - p.height;
        c.Polygon({{p.x - p.width, kGroundLine + 2.0f}, {p.x, top}, {p.x + 0.5f, top}}, Ink(rock));
        c.Polygon(
            {{p.x + 0.5f, top}, {p.x + p.width, kGroundLine + 2.0f}, {p.x, kGroundLine + 2.0f}},
            Ink(rockShade));
        // A snow cap a sixth of the way down, with a ragged edge.
        const float cap = p.height / 6.0f;
        for (int y = static_cast<int>(top); y < static_cast<int>(top + cap) + 2; ++y) {
            const float half = (y - top) * p.width / p.height;
            for (int x = static_cast<int>(p.x - half); x <= static_cast<int>(p.x + half); ++x) {
                const bool ragged = y > top + cap - 1 && Hash01(x, y, 11) < 0.5f;
                if (c.Inside(x, y) && Alpha(c.At(x, y)) > 0 && !ragged) {
                    c.Set(x, y, x <= p.x ? snow : Rgb(206, 218, 240));
                }
            }
        }
    }
    // Haze over the mountains' feet.
    c.Map([](int x, int y, Rgba col) {
        if (Alpha(col) == 0 || y < kGroundLine - 10 || !Dither(x, y, 0.5f)) return col;
        return Mix(col, Rgb(200, 206, 226), 0.35f);
    });
    return c;
}

// The tower: a tall stone shaft on a hill, with a pointed roof and a banner.
PixelCanvas TowerHill() {
    PixelCanvas c(kWidth, kHeight);
    const Rgba hill = Rgb(120, 156, 150);
    const Rgba hillShade = Rgb(98, 134, 134);
    FillRidge(c, kGroundLine + 2, hill, hillShade, 10.0f, [](int x) {
        const float d = (x - landscape::kTowerX) / 30.0f;
        return 20.0f * std::exp(-d * d) + Ridge(x, 6.0f, {{2.0f, 40.0f, 0.3f}});
    });
    const int tx = static_cast<int>(landscape::kTowerX);
    const int base = kGroundLine - 19;
    const int top = landscape::kTowerTop;
    const Rgba stone = Rgb(150, 150, 170);
    const Rgba stoneLit = Rgb(186, 184, 200);
    const Rgba stoneShade = Rgb(112, 112, 136);
    // The shaft, a little wider at its foot.
    for (int y = top + 10; y <= base; ++y) {
        const int half = 4 + (y - top) / 22;
        for (int x = tx - half; x <= tx + half; ++x) {
            const bool brick = (y % 4 == 0) || ((x + (y / 4) * 2) % 5 == 0 && y % 4 != 0);
            Rgba col = x < tx - half + 2 ? stoneLit : x > tx + half - 2 ? stoneShade : stone;
            if (brick && x > tx - half && x < tx + half) col = Darken(col, 0.12f);
            c.Set(x, y, col);
        }
    }
    // Battlements, then the roof and a banner on its spike.
    for (int i = -6; i <= 6; i += 3) c.Rect(tx + i - 1, top + 7, 2, 3, stoneLit);
    c.Rect(tx - 6, top + 9, 13, 2, stone);
    c.Polygon({{tx - 6.5f, top + 9.0f},
               {tx + 0.5f, static_cast<float>(top - 6)},
               {tx + 7.5f, top + 9.0f}},
              Ink([](int x, int) {
                  return x < landscape::kTowerX ? Rgb(166, 64, 70) : Rgb(128, 44, 56);
              }));
    c.Line(tx, top - 12, tx, top - 6, Rgb(70, 60, 70));
    c.Rect(tx + 1, top - 12, 5, 3, Rgb(236, 180, 60));
    // Dark window slits; the night glow lights them.
    for (const Point& w : landscape::kTowerWindows) {
        c.Rect(static_cast<int>(w.x), static_cast<int>(w.y), 2, 3, Rgb(40, 36, 56));
    }
    c.Rect(tx - 2, base - 6, 5, 6, Rgb(52, 40, 44));  // the door
    return c;
}

PixelCanvas Hills() {
    PixelCanvas c(kWidth, kHeight);
    FillRidge(c, kGroundLine + 2, Rgb(96, 150, 112), Rgb(78, 128, 100), 8.0f, [](int x) {
        return Ridge(x, 12.0f, {{5.0f, 70.0f, 0.0f}, {2.5f, 31.0f, 1.7f}});
    });
    return c;
}

PixelCanvas Forest() {
    PixelCanvas c(kWidth, kHeight);
    const Rgba dark = Rgb(44, 96, 70);
    const Rgba light = Rgb(66, 124, 82);
    // A belt of pines of varied height, a darker band at their feet.
    c.Rect(0, kGroundLine - 5, kWidth, 7,
           [&](int x, int y) { return Hash01(x, y, 23) < 0.2f ? Rgb(36, 80, 60) : dark; });
    for (int i = 0; i < 36; ++i) {
        const float x = i * 5.2f + Hash01(i, 3, 21) * 3.0f;
        if (std::abs(x - landscape::kTowerX) < 12.0f) continue;  // a clearing before the tower
        const float h = 9.0f + Hash01(i, 5, 21) * 9.0f;
        const float base = kGroundLine - 3.0f;
        c.Polygon({{x - 3.5f, base}, {x + 0.5f, base - h}, {x + 4.5f, base}}, Ink(dark));
        c.Polygon(
            {{x - 1.5f, base - h * 0.45f}, {x + 0.5f, base - h}, {x + 0.5f, base - h * 0.45f}},
            Ink(light));
        c.Set(static_cast<int>(x), static_cast<int>(base - h) + 1, Rgb(104, 160, 100));
        c.Rect(static_cast<int>(x), static_cast<int>(base), 1, 2, Rgb(58, 44, 40));
    }
    return c;
}

PixelCanvas Meadow() {
    PixelCanvas c(kWidth, kHeight);
    FillRidge(c, kGroundLine + 3, Rgb(126, 190, 84), Rgb(100, 164, 70), 5.0f, [](int x) {
        return Ridge(x, 4.0f, {{2.5f, 90.0f, 2.0f}, {1.0f, 23.0f, 0.4f}});
    });
    // Flowers scattered in the grass.
    for (int x = 1; x < kWidth; x += 3) {
        const int y = kGroundLine - static_cast<int>(Hash01(x, 1, 31) * 4.0f);
        if (Hash01(x, 2, 31) < 0.35f && Alpha(c.At(x, y)) > 0) {
            c.Set(x, y, Hash01(x, 3, 31) < 0.5f ? Rgb(255, 240, 120) : Rgb(255, 170, 200));
        }
    }
    return c;
}

// A round leafy tree: a trunk with two branches under clumps of leaves, lit from the left.
PixelCanvas Tree(uint32_t seed) {
    constexpr int kW = landscape::kTreeWidth;
    constexpr int kH = landscape::kTreeHeight;
    PixelCanvas c(kW, kH);
    const Rgba bark = palette::kWood[1];
    const Rgba barkLit = palette::kWood[2];
    c.Rect(kW / 2 - 3, kH - 34, 7, 34, bark);
    c.Rect(kW / 2 - 3, kH - 34, 2, 34, barkLit);
    c.Line(kW / 2, kH - 28, kW / 2 - 12, kH - 40, bark);
    c.Line(kW / 2, kH - 26, kW / 2 + 11, kH - 38, bark);
    c.Rect(kW / 2 - 6, kH - 2, 13, 2, palette::kWood[0]);  // roots
    const Rgba deep = Rgb(40, 98, 48);
    const Rgba leaf = Rgb(70, 140, 60);
    const Rgba lit = Rgb(122, 186, 76);
    const std::vector<Point> clumps = {{kW * 0.5f, 16}, {kW * 0.28f, 26}, {kW * 0.72f, 25},
                                       {kW * 0.4f, 38}, {kW * 0.62f, 39}, {kW * 0.5f, 28}};
    for (const Point& p : clumps) {
        const float r = 10.0f + Hash01(static_cast<int>(p.x), static_cast<int>(p.y), seed) * 3.0f;
        c.Circle(p.x, p.y, r, deep);
    }
    for (const Point& p : clumps) {
        const float r = 8.0f + Hash01(static_cast<int>(p.y), static_cast<int>(p.x), seed) * 2.5f;
        c.Circle(p.x - 1.5f, p.y - 1.5f, r, leaf);
        c.Circle(p.x - 4.0f, p.y - 4.0f, r * 0.45f, lit);
    }
    // Leaf texture: a few dark and light specks inside the crown.
    c.Map([&](int x, int y, Rgba col) {
        if (col != leaf) return col;
        const float h = Hash01(x, y, seed);
        return h < 0.08f ? deep : h > 0.95f ? lit : col;
    });
    c.Outline(Rgb(24, 52, 30));
    return c;
}

PixelCanvas Bush() {
    PixelCanvas c(landscape::kBushWidth, landscape::kBushHeight);
    const Rgba deep = Rgb(44, 104, 50);
    const Rgba leaf = Rgb(78, 150, 62);
    c.Ellipse(20.0f, 13.0f, 19.0f, 8.0f, deep);
    c.Circle(11.0f, 10.0f, 7.0f, leaf);
    c.Circle(22.0f, 8.0f, 8.0f, leaf);
    c.Circle(31.0f, 11.0f, 6.0f, leaf);
    c.Circle(9.0f, 8.0f, 2.5f, Rgb(130, 194, 80));
    c.Circle(20.0f, 5.0f, 3.0f, Rgb(130, 194, 80));
    for (int i = 0; i < 5; ++i) {
        c.Set(6 + i * 7, 9 + (i % 2) * 3, Rgb(226, 60, 70));  // berries
    }
    c.Outline(Rgb(24, 56, 30));
    return c;
}

// One tile of the grass edge: grass with tufts on top, earth with stones beneath, fading into
// the plain ground below. Each variant carries its own detail.
PixelCanvas GroundTile(int variant) {
    constexpr int kW = landscape::kGroundTileWidth;
    constexpr int kH = landscape::kGroundTileHeight;
    PixelCanvas c(kW, kH);
    const auto seed = static_cast<uint32_t>(41 + variant);
    const int grass = landscape::kGroundTileGrassRow;
    for (int x = 0; x < kW; ++x) {
        const int tuft = Hash01(x, 0, seed) < 0.3f ? 2 : Hash01(x, 1, seed) < 0.5f ? 1 : 0;
        for (int y = grass - tuft; y < grass + 3; ++y) {
            c.Set(x, y,
                  y < grass       ? Rgb(140, 204, 90)
                  : y < grass + 2 ? Rgb(96, 164, 64)
                                  : Rgb(66, 122, 48));
        }
        for (int y = grass + 3; y < kH; ++y) {
            const float fade = static_cast<float>(y - grass - 3) / (kH - grass - 3);
            if (!Dither(x, y, 1.0f - fade)) continue;
            const float h = Hash01(x, y, seed);
            c.Set(x, y, h < 0.1f ? Rgb(70, 48, 34) : h < 0.6f ? Rgb(92, 62, 40) : Rgb(104, 72, 46));
        }
    }
    // Stones in the earth.
    for (int i = 0; i < 2; ++i) {
        const float x = 3.0f + Hash01(i, variant, 51) * (kW - 6);
        const float y = grass + 5.0f + Hash01(variant, i, 51) * 4.0f;
        c.Ellipse(x, y, 2.2f, 1.4f, palette::kStone[2]);
        c.Set(static_cast<int>(x) - 1, static_cast<int>(y) - 1, palette::kStone[3]);
    }
    // The variant's detail on the grass: flowers, a mushroom, a rock, reeds.
    switch (variant % 4) {
        case 0:
            c.Set(6, grass - 2, Rgb(255, 236, 120));
            c.Set(16, grass - 3, Rgb(255, 160, 196));
            c.Set(16, grass - 2, Rgb(96, 164, 64));
            break;
        case 1:
            c.Rect(12, grass - 3, 2, 3, Rgb(240, 230, 210));
            c.Rect(10, grass - 5, 6, 2, Rgb(214, 64, 54));
            c.Set(12, grass - 5, Rgb(255, 240, 230));
            break;
        case 2:
            c.Ellipse(8.0f, grass - 1.0f, 4.0f, 2.5f, palette::kStone[2]);
            c.Rect(6, grass - 3, 3, 1, palette::kStone[3]);
            break;
        default:
            for (int i = 0; i < 3; ++i)
                c.Line(15 + i * 2, grass, 14 + i * 3, grass - 5 + i, Rgb(84, 150, 60));
            break;
    }
    return c;
}

// The night: moon and its halo, stars wherever the sky shows past every other layer, and the
// tower's windows and door lit from inside.
PixelCanvas NightGlow(const std::vector<const PixelCanvas*>& cover) {
    PixelCanvas c(kWidth, kHeight);
    auto open = [&](int x, int y) {
        for (const PixelCanvas* layer : cover) {
            if (Alpha(layer->At(x, y)) > 0) return false;
        }
        return true;
    };
    for (int y = 0; y < kGroundLine; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!open(x, y)) continue;
            const float h = Hash01(x, y, 61);
            if (h < 0.006f)
                c.Set(x, y, Rgb(255, 255, 255, 230));
            else if (h < 0.016f)
                c.Set(x, y, Rgb(170, 190, 255, 150));
        }
    }
    const Point moon = landscape::kMoon;
    for (int y = 0; y < kGroundLine; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float d = std::hypot(x + 0.5f - moon.x, y + 0.5f - moon.y);
            if (d < 22.0f && open(x, y)) {
                const float level = (22.0f - d) / 22.0f;
                c.Set(x, y, Rgb(120, 150, 220, static_cast<int>(110.0f * level * level)));
            }
        }
    }
    c.Circle(moon.x, moon.y, 8.5f, Rgb(236, 240, 255));
    c.Circle(moon.x + 3.0f, moon.y - 2.0f, 7.0f, kClear);  // a crescent
    c.Circle(moon.x - 3.0f, moon.y + 1.0f, 1.2f, Rgb(200, 208, 236));
    // Moonlight along every skyline: the top edge of the mountains, the tower and the hills.
    for (int y = 1; y < kGroundLine; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (open(x, y) || !open(x, y - 1)) continue;
            c.Set(x, y, Rgb(96, 110, 160, 200));
        }
    }
    // A warm light in every window and the door, with a faint spill around each.
    for (const Point& w : landscape::kTowerWindows) {
        c.Rect(static_cast<int>(w.x) - 1, static_cast<int>(w.y) - 1, 4, 5, Rgb(255, 170, 80, 70));
        c.Rect(static_cast<int>(w.x), static_cast<int>(w.y), 2, 3, Rgb(255, 214, 110));
    }
    const int tx = static_cast<int>(landscape::kTowerX);
    c.Rect(tx - 2, kGroundLine - 25, 5, 6, Rgb(255, 180, 80));
    return c;
}

}  // namespace

void DrawLandscapeArt(ArtSink& sink) {
    const PixelCanvas mountains = Mountains();
    const PixelCanvas tower = TowerHill();
    const PixelCanvas hills = Hills();
    const PixelCanvas forest = Forest();
    const PixelCanvas meadow = Meadow();
    constexpr float kPixelsPerUnit = 1.0f / landscape::kPixelSize;
    sink.Add("landscape_bg7", Sky(), kPixelsPerUnit);
    sink.Add("landscape_bg6", Clouds(), kPixelsPerUnit);
    sink.Add("landscape_bg5", mountains, kPixelsPerUnit);
    sink.Add("landscape_bg4", tower, kPixelsPerUnit);
    sink.Add("landscape_bg3", hills, kPixelsPerUnit);
    sink.Add("landscape_bg2", forest, kPixelsPerUnit);
    sink.Add("landscape_bg1", meadow, kPixelsPerUnit);
    sink.Add("landscape_glow", NightGlow({&mountains, &tower, &hills, &forest, &meadow}),
             kPixelsPerUnit);
    PixelCanvas left = Tree(71);
    PixelCanvas right = Tree(72);
    right.MirrorHorizontal();
    sink.Add("landscape_tree_left", left, kPixelsPerUnit);
    sink.Add("landscape_tree_right", right, kPixelsPerUnit);
    sink.Add("landscape_bush", Bush(), kPixelsPerUnit);
    for (int i = 0; i < landscape::kGroundTileCount; ++i) {
        sink.Add("landscape_ground_" + std::to_string(i + 1), GroundTile(i), kPixelsPerUnit);
    }
}

}  // namespace content

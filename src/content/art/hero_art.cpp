// The hero, a small knight facing right, in six colour schemes. The figure is built from layers
// (cape, legs, body, head, plume or hat) so that frames move parts instead of redrawing them:
// idle lets the head breathe and the cape sway, the pre-jump crouch sinks the upper layers into
// folding legs, and death flashes, knocks the helmet loose, then breaks the figure into chunks
// that fall and fade through an ordered dither.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/art/art_sink.h"
#include "content/art/palette.h"

namespace content {

namespace {

using palette::kInk;
using Rows = std::vector<std::string_view>;

constexpr int kWidth = 20;
constexpr int kHeight = 24;

// Each part is an ASCII map whose first row sits at `top` in the 20 x 24 frame.
struct Part {
    int top;
    Rows rows;
};

// clang-format off
const Part kPlume = {1, {
    "........ooo.........",
    "......ooPPPo........",
    ".....oPPPPpo........",
    "....oPPppoo.........",
    "....opo.............",
    "....oo..............",
}};

const Part kHead = {4, {
    "......ooooooooo.....",
    ".....oHHHHHMMMMo....",
    "....oHHHMMMMMMMMo...",
    "....oHMMMmmmmmmmmo..",
    "....oHMMmosssssssso.",
    "....oMMMmoSSSSESSSo.",
    "....oMMMmoSSSSESSo..",
    "....oMMmmomSSSSSso..",
    ".....ommmmmmoooooo..",
    "......oooooo........",
}};

const Part kHat = {1, {
    ".......ooooo........",
    "......oFFFFFo.......",
    "......oFfffFo.......",
    "....ooGGGGGGGoo.....",
    "..ooFFFFFFFFFFFoo...",
    "...ooooooooooooo....",
}};

const Part kBody = {13, {
    ".....ooAAAAAAooo....",
    "....oAAaTTTToAAHo...",
    "....oAaTTTTTtoAao...",
    "....otTTTTTTtoaAo...",
    "....oBBBBBGBBoSSo...",
    "....ottTTTTttoooo...",
    ".....oooooooooo.....",
}};

const Part kCape = {12, {
    "....ooo.............",
    "...oCCo.............",
    "..oCCCo.............",
    "..oCCco.............",
    "..oCCco.............",
    ".oCCCco.............",
    ".oCCcco.............",
    ".oCcccoo............",
    "..oooo..............",
}};

const Part kBag = {16, {
    "..ooooo.............",
    ".oKKKKKo............",
    ".oKKGKKo............",
    ".okkkkko............",
    "..ooooo.............",
}};

// The two thigh rows come first: a crouch folds them away and the boots stay on the ground.
const Part kLegs = {19, {
    "......oLLo..oLLo....",
    "......oLLo..oLLo....",
    ".....oDDDo..oDDDo...",
    ".....oDdDDo.oDdDDo..",
    ".....oooooo.oooooo..",
}};
// clang-format on

struct Scheme {
    std::array<Rgba, 3> metal;  // dark, mid, light
    std::array<Rgba, 2> tunic;  // dark, light
    std::array<Rgba, 2> cape;   // dark, light
    std::array<Rgba, 2> plume;  // dark, light
    bool merchant;              // a felt hat and a coin bag instead of the plume
};

// 1 steel, 2 green, 3 blue, 4 gold merchant, 5 red, 6 purple; the armour is tinted to match.
const std::array<Scheme, 6> kSchemes = {{
    {{Rgb(92, 100, 120), Rgb(150, 160, 178), Rgb(214, 222, 232)},
     {Rgb(78, 84, 102), Rgb(118, 126, 146)},
     {Rgb(48, 52, 68), Rgb(76, 82, 102)},
     {Rgb(168, 174, 190), Rgb(238, 240, 246)},
     false},
    {{Rgb(66, 100, 88), Rgb(118, 162, 138), Rgb(194, 228, 200)},
     {Rgb(40, 104, 50), Rgb(76, 160, 68)},
     {Rgb(28, 66, 38), Rgb(48, 100, 54)},
     {Rgb(104, 176, 56), Rgb(178, 230, 98)},
     false},
    {{Rgb(68, 90, 138), Rgb(114, 146, 204), Rgb(192, 216, 248)},
     {Rgb(38, 72, 166), Rgb(68, 122, 220)},
     {Rgb(24, 40, 104), Rgb(42, 66, 150)},
     {Rgb(56, 166, 228), Rgb(140, 222, 255)},
     false},
    {{Rgb(150, 98, 34), Rgb(212, 160, 58), Rgb(252, 222, 132)},
     {Rgb(196, 138, 28), Rgb(244, 198, 66)},
     {Rgb(90, 54, 28), Rgb(132, 82, 42)},
     {Rgb(70, 42, 24), Rgb(112, 70, 38)},
     true},
    {{Rgb(100, 64, 72), Rgb(162, 108, 112), Rgb(228, 184, 180)},
     {Rgb(148, 28, 34), Rgb(210, 56, 52)},
     {Rgb(92, 20, 28), Rgb(136, 32, 40)},
     {Rgb(228, 108, 38), Rgb(255, 172, 70)},
     false},
    {{Rgb(86, 70, 128), Rgb(140, 118, 192), Rgb(210, 192, 244)},
     {Rgb(96, 48, 150), Rgb(146, 86, 202)},
     {Rgb(58, 28, 94), Rgb(88, 46, 134)},
     {Rgb(198, 88, 210), Rgb(244, 156, 244)},
     false},
}};

Legend SchemeLegend(const Scheme& s) {
    Legend legend{{'o', kInk},
                  {'S', palette::kSkin[1]},
                  {'s', palette::kSkin[0]},
                  {'E', kInk},
                  {'L', Rgb(50, 48, 64)},
                  {'D', Rgb(74, 46, 32)},
                  {'d', Rgb(120, 80, 52)},
                  {'B', Rgb(84, 52, 32)},
                  {'G', palette::kGold[2]},
                  {'K', palette::kWood[2]},
                  {'k', palette::kWood[1]},
                  {'F', palette::kWood[2]},
                  {'f', palette::kWood[1]}};
    legend.Set('m', s.metal[0]);
    legend.Set('M', s.metal[1]);
    legend.Set('H', s.metal[2]);
    legend.Set('a', s.metal[1]);
    legend.Set('A', s.metal[2]);
    legend.Set('t', s.tunic[0]);
    legend.Set('T', s.tunic[1]);
    legend.Set('c', s.cape[0]);
    legend.Set('C', s.cape[1]);
    legend.Set('p', s.plume[0]);
    legend.Set('P', s.plume[1]);
    if (s.merchant) {
        legend.Set('F', s.plume[1]);
        legend.Set('f', s.plume[0]);
    }
    return legend;
}

struct Pose {
    int headDy = 0;
    int bodyDy = 0;
    int crouch = 0;    // leg rows folded away
    int capeSway = 0;  // the cape's hem shifted left
    int headDx = 0;
    bool eyesClosed = false;
};

PixelCanvas Layer(const Part& part, const Legend& legend, int dx, int dy) {
    PixelCanvas layer(kWidth, kHeight);
    layer.Stamp(dx, part.top + dy, part.rows, legend);
    return layer;
}

PixelCanvas Figure(const Scheme& scheme, const Pose& pose) {
    Legend legend = SchemeLegend(scheme);
    if (pose.eyesClosed) legend.Set('E', palette::kSkin[0]);
    PixelCanvas figure(kWidth, kHeight);

    PixelCanvas cape = Layer(kCape, legend, 0, pose.bodyDy);
    if (pose.capeSway != 0) {
        // Only the hem moves: rows below the shoulders slide by a pixel.
        PixelCanvas swayed(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            const int shift = y >= kCape.top + 5 + pose.bodyDy ? pose.capeSway : 0;
            for (int x = 0; x < kWidth; ++x) swayed.Set(x - shift, y, cape.At(x, y));
        }
        swayed.Outline(kInk);  // close the ring where the hem slid away from the rest
        cape = swayed;
    }
    figure.Draw(cape, 0, 0);

    Part legs = kLegs;
    const int folded = std::min(pose.crouch, 2);
    legs.rows.erase(legs.rows.begin(), legs.rows.begin() + folded);
    legs.top += folded;
    figure.Draw(Layer(legs, legend, 0, 0), 0, 0);
    figure.Draw(Layer(kBody, legend, 0, pose.bodyDy), 0, 0);
    if (scheme.merchant) figure.Draw(Layer(kBag, legend, 0, pose.bodyDy), 0, 0);
    const int headY = pose.bodyDy + pose.headDy;
    if (!scheme.merchant) figure.Draw(Layer(kPlume, legend, pose.headDx, headY), 0, 0);
    figure.Draw(Layer(kHead, legend, pose.headDx, headY), 0, 0);
    if (scheme.merchant) figure.Draw(Layer(kHat, legend, pose.headDx, headY), 0, 0);
    return figure;
}

// The figure broken into 4 x 4 chunks that are flung a little outwards, fall and pile up on the
// ground, darkening and thinning out through the dither as t goes from 0 to 1.
PixelCanvas Shatter(const PixelCanvas& whole, float t, uint32_t seed) {
    PixelCanvas pieces(kWidth, kHeight);
    constexpr int kChunk = 4;
    for (int cy = 0; cy < kHeight; cy += kChunk) {
        for (int cx = 0; cx < kWidth; cx += kChunk) {
            const float jitter = Hash01(cx, cy, seed) - 0.5f;
            const float outward = (cx + 2.0f - kWidth / 2.0f) * 0.5f + jitter * 5.0f;
            const int dx = static_cast<int>(outward * t);
            const int fall = static_cast<int>((14.0f + 6.0f * Hash01(cy, cx, seed)) * t * t);
            const int dy = std::min(fall, kHeight - (cy + kChunk));  // land on the ground
            for (int y = cy; y < cy + kChunk; ++y) {
                for (int x = cx; x < cx + kChunk; ++x) {
                    const Rgba c = whole.At(x, y);
                    if (Alpha(c) == 0) continue;
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (!Dither(nx, ny, 1.0f - 0.8f * t * t)) continue;
                    pieces.Set(nx, ny, Mix(c, palette::kInkSoft, 0.5f * t));
                }
            }
        }
    }
    return pieces;
}

void AddCharacter(ArtSink& sink, int character) {
    const Scheme& scheme = kSchemes[static_cast<size_t>(character - 1)];
    const std::string prefix = "hero" + std::to_string(character) + "_";

    const std::array<Pose, 4> idle = {{{}, {1, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 0, 0, true}}};
    for (size_t i = 0; i < idle.size(); ++i) {
        sink.Add(prefix + "idle_" + std::to_string(i), Figure(scheme, idle[i]));
    }
    for (int i = 0; i < 3; ++i) {
        const Pose crouch{0, i + 1, i + 1, i == 2 ? 1 : 0};
        sink.Add(prefix + "prejump_" + std::to_string(i), Figure(scheme, crouch));
    }

    const PixelCanvas standing = Figure(scheme, {});
    PixelCanvas flash = standing;
    flash.Map(
        [](int, int, Rgba c) { return Alpha(c) == 0 ? c : Mix(c, Rgb(255, 255, 255), 0.7f); });
    sink.Add(prefix + "die_0", flash);
    PixelCanvas knocked = Figure(scheme, {-2, 1, 1, 1, -1, true});
    knocked.Map(
        [](int, int, Rgba c) { return Alpha(c) == 0 ? c : Mix(c, Rgb(255, 80, 60), 0.3f); });
    sink.Add(prefix + "die_1", knocked);
    for (int i = 2; i < 6; ++i) {
        const float t = static_cast<float>(i - 1) / 4.0f;
        sink.Add(prefix + "die_" + std::to_string(i),
                 Shatter(knocked, t, 90u + static_cast<uint32_t>(character)));
    }
}

}  // namespace

void DrawHeroArt(ArtSink& sink) {
    for (int character = 1; character <= 6; ++character) AddCharacter(sink, character);
}

}  // namespace content

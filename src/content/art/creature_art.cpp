// The tower's inhabitants other than the hero: the slime hanging from ceilings (two wobble
// frames), the blob it drops, and the hooded merchant with his pack and lantern.
#include <initializer_list>
#include <string>
#include <vector>

#include "content/art/art_sink.h"
#include "content/art/palette.h"

namespace content {

namespace {

using palette::kInk;
using palette::kSlime;

struct Drip {
    float x;
    float bottom;
};

// A glossy dome stuck to the ceiling, three drips hanging from it, two worried eyes.
PixelCanvas Slime(float bodyRx, float bodyRy, std::initializer_list<Drip> drips) {
    PixelCanvas slime(16, 12);
    // Row 0 stays clear for the outline where the slime meets the ceiling.
    auto body = [&](int x, int y) {
        if (y == 0) return kClear;
        const float dx = (x + 0.5f - 8.0f) / bodyRx;
        const float dy = (y - 0.5f) / bodyRy;
        if ((dx + 0.45f) * (dx + 0.45f) + (dy - 0.3f) * (dy - 0.3f) < 0.06f) return kSlime[2];
        return dy > 0.7f ? kSlime[0] : kSlime[1];
    };
    slime.Ellipse(8.0f, 1.0f, bodyRx, bodyRy, body);
    for (const Drip& d : drips) {
        const int x = static_cast<int>(d.x);
        slime.Rect(x, 3, 1, static_cast<int>(d.bottom) - 3, kSlime[0]);
        slime.Rect(x - 1, 3, 1, static_cast<int>(d.bottom) - 4, kSlime[1]);
        slime.Circle(d.x, d.bottom - 1.0f, 1.1f, kSlime[0]);
        slime.Set(x - 1, static_cast<int>(d.bottom) - 2, kSlime[2]);
    }
    slime.Stamp(4, 2,
                {
                    "wE..wE..",
                    "EE..EE..",
                },
                Legend{{'w', Rgb(236, 255, 220)}, {'E', kInk}});
    slime.Set(3, 2, kSlime[3]);
    slime.Set(4, 1, kSlime[3]);
    slime.Outline(kInk);
    return slime;
}

PixelCanvas SlimePiece() {
    PixelCanvas piece(6, 6);
    piece.Circle(3.0f, 3.2f, 2.2f, [](int, int y) { return y >= 4 ? kSlime[0] : kSlime[1]; });
    piece.Set(2, 2, kSlime[3]);
    piece.Outline(kInk);
    return piece;
}

// Facing right: the pack on his back, the lantern held out in front.
// clang-format off
const std::vector<std::string_view> kMerchant = {
    "....................",
    ".........oooo.......",
    "........oHHHHo......",
    ".......oHRRRRHo.....",
    "...oooooRRRRRRHo....",
    "..oTTTToRRrrrrRRo...",
    "..oTtttoRrsSSSSRo...",
    ".oKPPPPoRrsSSESSo...",
    ".oKPPPPoRrSSSSSnSo..",
    ".oKPPPPoRrWWWWWWo...",
    ".oKPGGPoRRWWWWWwo...",
    ".oKPGgPoRRwWWWwo....",
    ".oKPPPPpoRRwwwoRo...",
    ".oKPPPPpoRRRRRQRRo..",
    ".oKPPPPpoRRRRRQSSooo",
    ".opPPPPpoRRRRRRoSoIo",
    "..oppppooRRRRRRoooYo",
    "...oooo.oRRRRRRRoYyo",
    "........oRRRRRRRoYyo",
    "........oRRRRRRRRoIo",
    "........orRRRRRRRooo",
    "........orRRRRRRRRo.",
    "........orrRRRRRRRo.",
    "........orrrrrrrrro.",
    ".........oBBoooBBo..",
    ".........oooo.oooo..",
};
// clang-format on

PixelCanvas Merchant(int frame) {
    std::vector<std::string_view> rows = kMerchant;
    std::string eyesClosed;
    if (frame == 1) {
        // Breathing: the upper body sinks a pixel; he blinks.
        rows.erase(rows.begin() + 13);
        rows.insert(rows.begin(), "....................");
        eyesClosed = std::string(rows[8]);
        for (char& c : eyesClosed) {
            if (c == 'E') c = 's';
        }
        rows[8] = eyesClosed;
    }
    const Legend legend{
        {'o', kInk},
        {'H', Rgb(128, 92, 170)},
        {'R', Rgb(90, 58, 128)},
        {'r', Rgb(60, 38, 90)},
        {'Q', Rgb(120, 84, 160)},
        {'S', palette::kSkin[1]},
        {'s', palette::kSkin[0]},
        {'n', palette::kSkin[2]},
        {'E', kInk},
        {'W', Rgb(236, 236, 240)},
        {'w', Rgb(178, 180, 196)},
        {'P', palette::kWood[2]},
        {'p', palette::kWood[1]},
        {'K', palette::kWood[3]},
        {'T', palette::kParchment[2]},
        {'t', palette::kParchment[0]},
        {'G', palette::kGold[2]},
        {'g', palette::kGold[1]},
        {'I', palette::kIron[2]},
        {'Y', frame == 0 ? palette::kFire[3] : palette::kFire[2]},
        {'y', frame == 0 ? palette::kFire[2] : palette::kFire[1]},
        {'B', Rgb(52, 36, 30)},
    };
    PixelCanvas merchant(20, 26);
    merchant.Stamp(0, 0, rows, legend);
    return merchant;
}

}  // namespace

void DrawCreatureArt(ArtSink& sink) {
    sink.Add("slime_0", Slime(7.0f, 6.0f, {{3.5f, 9.0f}, {8.5f, 11.0f}, {12.5f, 8.0f}}));
    sink.Add("slime_1", Slime(6.6f, 6.8f, {{3.5f, 10.5f}, {8.5f, 9.0f}, {12.5f, 10.0f}}));
    sink.Add("slime_piece", SlimePiece());
    for (int frame = 0; frame < 2; ++frame)
        sink.Add("merchant_" + std::to_string(frame), Merchant(frame));
}

}  // namespace content

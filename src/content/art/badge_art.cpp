// The badge icons, 64 x 64 in the style of the HUD icons (icon_kit.h): the three orbs are glass
// spheres around their sign, the shields are heater shields, the stones of life are cut gems in
// their revive's colour; a padlock for whatever is not bought yet and a gold marker for the slot
// waiting for a badge. Names: "badge_1" … "badge_12" by badge number, "badge_lock",
// "badge_pending".
#include <string>
#include <utility>
#include <vector>

#include "content/art/art_sink.h"
#include "content/art/icon_kit.h"
#include "content/art/palette.h"

namespace content {

namespace {

using icon_kit::Bevel;
using icon_kit::Finish;
using icon_kit::kSize;
using icon_kit::Solid;
using icon_kit::Tint;
using icon_kit::Transform;
using palette::kGold;

constexpr Tint kAmber = {Rgb(190, 100, 20), Rgb(246, 170, 50), Rgb(255, 232, 150)};
constexpr Tint kSky = {Rgb(30, 92, 190), Rgb(80, 180, 246), Rgb(206, 244, 255)};
constexpr Tint kRuby = {Rgb(130, 16, 34), Rgb(214, 42, 60), Rgb(255, 134, 130)};
constexpr Tint kLeaf = {Rgb(28, 110, 40), Rgb(84, 196, 72), Rgb(200, 250, 160)};
constexpr Tint kSteel = {Rgb(84, 92, 116), Rgb(160, 170, 192), Rgb(236, 240, 250)};
constexpr Tint kLeather = {Rgb(86, 48, 24), Rgb(146, 90, 44), Rgb(210, 150, 90)};
constexpr Tint kViolet = {Rgb(84, 36, 150), Rgb(150, 88, 226), Rgb(226, 190, 255)};
constexpr Tint kGoldTint = {kGold[1], kGold[2], kGold[3]};
constexpr Rgba kShine = Rgb(255, 255, 255, 220);

const std::vector<Point> kChevron = {{32, 14}, {50, 32}, {41, 32}, {32, 23}, {23, 32}, {14, 32}};
const std::vector<Point> kBolt = {{36, 12}, {20, 34}, {30, 34}, {25, 52},
                                  {44, 28}, {34, 28}, {41, 12}};
const std::vector<Point> kShield = {{12, 10}, {52, 10}, {52, 30}, {44, 46},
                                    {32, 56}, {20, 46}, {12, 30}};
const std::vector<Point> kGem = {{32, 6}, {54, 22}, {46, 56}, {18, 56}, {10, 22}};

// A glass sphere in `tint` with a highlight, on which the sign is drawn.
PixelCanvas Orb(const Tint& tint) {
    PixelCanvas icon(kSize, kSize);
    icon.Circle(32.0f, 32.0f, 27.0f, [&](int x, int y) {
        const float d = static_cast<float>((x - 24) * (x - 24) + (y - 22) * (y - 22)) / 1400.0f;
        return Mix(tint.light, tint.dark, d > 1.0f ? 1.0f : d);
    });
    Bevel(icon, tint, 2);
    return icon;
}

void Shine(PixelCanvas& icon, float x, float y) {
    icon.Ellipse(x, y, 5.0f, 3.0f, kShine);
    icon.Circle(x + 8.0f, y - 2.0f, 1.5f, kShine);
}

PixelCanvas OrbOfJump() {
    PixelCanvas icon = Orb(kAmber);
    icon.Polygon(Transform(kChevron, 0, 0.8f, {0, -7}), Rgb(255, 250, 230));
    icon.Polygon(Transform(kChevron, 0, 0.8f, {0, 8}), Rgb(255, 250, 230));
    Shine(icon, 20.0f, 16.0f);
    return Finish(icon);
}

PixelCanvas OrbOfBlink() {
    PixelCanvas icon = Orb(kSky);
    icon.Polygon(Transform(kBolt, 0, 0.9f, {0, 1}), Rgb(255, 248, 170));
    Shine(icon, 20.0f, 16.0f);
    return Finish(icon);
}

PixelCanvas OrbOfHealth() {
    PixelCanvas icon = Orb(kRuby);
    icon.Rect(27, 17, 10, 30, Rgb(255, 240, 240));
    icon.Rect(17, 27, 30, 10, Rgb(255, 240, 240));
    Shine(icon, 20.0f, 15.0f);
    return Finish(icon);
}

PixelCanvas BootsOfWarrior() {
    PixelCanvas icon =
        Solid({{{20, 6}, {40, 6}, {40, 38}, {56, 44}, {58, 56}, {14, 56}, {18, 38}}}, kLeather);
    icon.Rect(18, 6, 24, 8, kGold[2]);  // the cuff
    icon.Rect(18, 12, 24, 2, kGold[1]);
    icon.Rect(14, 52, 44, 4, Rgb(54, 30, 16));                                  // the sole
    for (int i = 0; i < 3; ++i) icon.Rect(44 + 4 * i, 49, 2, 3, kSteel.light);  // studs
    return Finish(icon);
}

PixelCanvas AmuletOfTrueSight() {
    PixelCanvas icon(kSize, kSize);
    icon.Line(14, 4, 32, 22, kGold[2]);
    icon.Line(50, 4, 32, 22, kGold[2]);
    icon.Line(15, 4, 33, 22, kGold[1]);
    icon.Line(49, 4, 31, 22, kGold[1]);
    icon.Circle(32.0f, 38.0f, 19.0f, kGold[2]);
    Bevel(icon, kGoldTint, 2);
    icon.Ellipse(32.0f, 38.0f, 13.0f, 8.0f, Rgb(250, 246, 230));  // the eye
    icon.Circle(32.0f, 38.0f, 6.0f, kViolet.mid);
    icon.Circle(32.0f, 38.0f, 3.0f, Rgb(20, 10, 40));
    icon.Circle(30.0f, 36.0f, 1.2f, kShine);
    return Finish(icon);
}

// A heater shield in `tint` with a gold rim, on which the sign is drawn.
PixelCanvas Shield(const Tint& tint) {
    PixelCanvas icon = Solid({kShield}, kGoldTint, 2);
    icon.Polygon(Transform(kShield, 0, 0.8f, {0, -1}), tint.mid);
    PixelCanvas inner(kSize, kSize);
    inner.Polygon(Transform(kShield, 0, 0.8f, {0, -1}), tint.mid);
    Bevel(inner, tint, 3);
    icon.Draw(inner, 0, 0);
    return icon;
}

PixelCanvas ShieldOfDeflection() {
    PixelCanvas icon = Shield(kSky);
    // A hit bouncing off: an arc and a glint.
    for (int i = 0; i < 3; ++i) icon.Line(20 + 2 * i, 40 - 6 * i, 44 - 2 * i, 40 - 6 * i, kShine);
    icon.Polygon({{40, 14}, {48, 20}, {42, 22}}, Rgb(255, 248, 170));
    return Finish(icon);
}

PixelCanvas ShieldOfEvasion() {
    PixelCanvas icon = Shield(kLeaf);
    // Wind lines: the hit slips past.
    for (int i = 0; i < 3; ++i) icon.Rect(18 + 4 * i, 20 + 8 * i, 24 - 4 * i, 4, kShine);
    return Finish(icon);
}

PixelCanvas ShieldOfReduction() {
    PixelCanvas icon = Shield(kSteel);
    // An arrow down: the damage shrinks.
    icon.Rect(28, 16, 8, 16, Rgb(60, 64, 84));
    icon.Polygon({{20, 32}, {44, 32}, {32, 46}}, Rgb(60, 64, 84));
    return Finish(icon);
}

PixelCanvas HealerDustOfBlink() {
    PixelCanvas icon =
        Solid({{{22, 20}, {42, 20}, {52, 40}, {46, 56}, {18, 56}, {12, 40}}}, kViolet);
    icon.Rect(22, 16, 20, 6, kGold[2]);  // the tie
    const Rgba dust = Rgb(170, 255, 200);
    for (auto [x, y] : {std::pair{14, 8}, std::pair{30, 4}, std::pair{48, 10}, std::pair{54, 24}}) {
        icon.Rect(x, y + 1, 3, 1, dust);
        icon.Rect(x + 1, y, 1, 3, dust);
    }
    icon.Rect(29, 34, 6, 14, Rgb(255, 240, 240));
    icon.Rect(25, 38, 14, 6, Rgb(255, 240, 240));
    return Finish(icon);
}

// A cut gem in the colour of the stone's revive, with that revive's small sign.
PixelCanvas Stone(const Tint& tint) {
    PixelCanvas icon = Solid({kGem}, tint, 3);
    icon.Polygon({{32, 6}, {54, 22}, {32, 26}, {10, 22}}, tint.light);
    icon.Polygon({{32, 26}, {46, 56}, {18, 56}}, tint.dark);
    return icon;
}

PixelCanvas StoneOfLife(const Tint& tint, int sign) {
    PixelCanvas icon = Stone(tint);
    const Rgba white = Rgb(255, 252, 240);
    switch (sign) {
        case 0:  // health
            icon.Rect(29, 28, 6, 16, white);
            icon.Rect(24, 33, 16, 6, white);
            break;
        case 1:  // jump
            icon.Polygon(Transform(kChevron, 0, 0.6f, {0, 4}), white);
            break;
        default:  // blink
            icon.Polygon(Transform(kBolt, 0, 0.55f, {0, 5}), white);
            break;
    }
    return Finish(icon);
}

PixelCanvas Lock() {
    PixelCanvas icon(kSize, kSize);
    // The shackle, then the body over it.
    icon.Ellipse(32.0f, 24.0f, 14.0f, 15.0f, kSteel.mid);
    icon.Ellipse(32.0f, 24.0f, 8.0f, 9.0f, kClear);
    icon.Rect(14, 28, 36, 28, kGold[2]);
    Bevel(icon, kGoldTint, 2);
    icon.Circle(32.0f, 39.0f, 4.0f, Rgb(40, 24, 10));
    icon.Rect(30, 40, 4, 9, Rgb(40, 24, 10));
    return Finish(icon);
}

PixelCanvas Pending() {
    return Finish(Solid({{{10, 10}, {54, 10}, {32, 40}}, {{26, 44}, {38, 44}, {38, 56}, {26, 56}}},
                        kGoldTint, 2));
}

}  // namespace

void DrawBadgeArt(ArtSink& sink) {
    const PixelCanvas icons[] = {
        OrbOfJump(),         OrbOfBlink(),          OrbOfHealth(),         BootsOfWarrior(),
        AmuletOfTrueSight(), ShieldOfDeflection(),  ShieldOfEvasion(),     ShieldOfReduction(),
        HealerDustOfBlink(), StoneOfLife(kRuby, 0), StoneOfLife(kLeaf, 1), StoneOfLife(kSky, 2)};
    int number = 1;
    for (const PixelCanvas& icon : icons) {
        sink.Add("badge_" + std::to_string(number++), icon, kIconPixelsPerUnit);
    }
    sink.Add("badge_lock", Lock(), kIconPixelsPerUnit);
    sink.Add("badge_pending", Pending(), kIconPixelsPerUnit);
}

}  // namespace content

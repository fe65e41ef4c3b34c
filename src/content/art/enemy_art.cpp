// The tower's fighters, facing right: the hooded skeleton archer hovering on a wisp of grave-light
// (two idle frames, four frames of drawing and loosing the bow), its arrow; the goblin on his wolf
// (two idle frames, four gallop frames); the skeleton shield with helmet, round shield and sword
// (two idle frames, four run frames, four strike frames). A skeleton is drawn from bones (skull,
// spine, ribs, pelvis, limbs as lines) so that frames only move joints; every figure gets the
// tower's ink outline, and the eyes glow so that they read against the dark walls.
#include <array>
#include <string>
#include <vector>

#include "content/art/art_sink.h"
#include "content/art/palette.h"

namespace content {

namespace {

using palette::kInk;
using palette::kIron;
using palette::kWood;

constexpr std::array<Rgba, 3> kBone = {Rgb(150, 140, 118), Rgb(212, 204, 178), Rgb(244, 240, 222)};
constexpr std::array<Rgba, 3> kHood = {Rgb(34, 52, 44), Rgb(52, 84, 64), Rgb(76, 118, 84)};
constexpr std::array<Rgba, 3> kFur = {Rgb(70, 66, 74), Rgb(112, 106, 118), Rgb(160, 154, 166)};
constexpr std::array<Rgba, 3> kGoblin = {Rgb(58, 100, 34), Rgb(104, 160, 50), Rgb(160, 210, 84)};
constexpr std::array<Rgba, 3> kLeather = {Rgb(70, 40, 28), Rgb(110, 66, 40), Rgb(148, 96, 56)};
constexpr Rgba kArcherEye = Rgb(140, 255, 120);
constexpr Rgba kShieldEye = Rgb(255, 86, 60);
constexpr Rgba kWolfEye = Rgb(255, 214, 80);

struct Joint {
    int x;
    int y;
};

// A limb of two segments, two pixels thick on the upper one.
void Limb(PixelCanvas& c, Joint from, Joint bend, Joint to, Rgba shade, Rgba light) {
    c.Line(from.x, from.y, bend.x, bend.y, shade);
    c.Line(from.x + 1, from.y, bend.x + 1, bend.y, light);
    c.Line(bend.x, bend.y, to.x, to.y, light);
}

// The bones of a skeleton whose skull centre is at (cx, top + 4): skull with glowing sockets,
// spine, three ribs, pelvis. Limbs are the caller's.
void SkeletonTrunk(PixelCanvas& c, int cx, int top, Rgba eye) {
    c.Rect(cx, top + 8, 1, 8, kBone[0]);  // spine
    for (int r = 0; r < 3; ++r) {
        const int y = top + 9 + 2 * r;
        const int half = 3 - (r == 2 ? 1 : 0);
        c.Rect(cx - half, y, 2 * half + 1, 1, r == 0 ? kBone[2] : kBone[1]);
    }
    c.Rect(cx - 2, top + 16, 5, 2, kBone[1]);  // pelvis
    c.Set(cx - 2, top + 17, kBone[0]);
    c.Set(cx + 2, top + 17, kBone[0]);
    c.Ellipse(cx + 0.5f, top + 4.0f, 4.0f, 3.6f,
              [&](int x, int y) { return (y < top + 2 || x < cx - 1) ? kBone[2] : kBone[1]; });
    c.Rect(cx - 1, top + 7, 4, 2, kBone[1]);  // jaw
    c.Set(cx, top + 8, kBone[0]);
    c.Set(cx + 2, top + 8, kBone[0]);
    // Sockets face right: the near one larger.
    c.Rect(cx + 1, top + 4, 2, 2, kInk);
    c.Rect(cx - 2, top + 4, 1, 2, kInk);
    c.Set(cx + 2, top + 4, eye);
    c.Set(cx - 2, top + 4, eye);
    c.Set(cx + 3, top + 6, kBone[0]);  // nose
}

// --- Skeleton archer: 24 x 28, skull centre at x 10 ---

constexpr int kArcherW = 24;
constexpr int kArcherH = 28;

// pose 0/1: idle (1 breathes); 2: nocking; 3: half draw; 4: full draw; 5: loosed.
PixelCanvas SkeletonArcher(int pose) {
    PixelCanvas c(kArcherW, kArcherH);
    const int bob = pose == 1 ? 1 : 0;
    const int top = 2 + bob;
    const int cx = 10;
    // Quiver on the back.
    c.Rect(4, top + 8, 3, 8, kLeather[1]);
    c.Rect(4, top + 8, 1, 8, kLeather[0]);
    for (int i = 0; i < 3; ++i) c.Set(4 + i, top + 6 + (i % 2), palette::kParchment[2]);
    // Legs and feet, standing.
    Limb(c, {cx - 2, top + 18}, {cx - 3, top + 21}, {cx - 3, 25}, kBone[0], kBone[1]);
    Limb(c, {cx + 1, top + 18}, {cx + 2, top + 21}, {cx + 2, 25}, kBone[0], kBone[1]);
    c.Rect(cx - 5, 25, 3, 1, kBone[1]);
    c.Rect(cx + 2, 25, 3, 1, kBone[1]);
    // Tattered cloak hanging from the shoulders behind the trunk.
    c.Polygon({{cx - 4.0f, top + 8.0f},
               {cx + 1.0f, top + 8.0f},
               {cx - 1.0f, top + 19.0f},
               {cx - 6.0f, top + 20.0f}},
              [&](int x, int y) { return (x + y) % 5 == 0 ? kHood[0] : kHood[1]; });
    SkeletonTrunk(c, cx, top, kArcherEye);
    // The hood over the skull.
    c.Ellipse(cx + 0.0f, top + 3.0f, 4.6f, 3.4f, [&](int x, int y) {
        if (y > top + 3 && x > cx - 2) return kClear;
        return y < top + 1 ? kHood[2] : kHood[1];
    });
    c.Rect(cx - 5, top + 3, 2, 6, kHood[0]);
    // The bow: an arc held out in front; the string drawn back with the pose.
    const int bowX = 19;
    const int draw = pose <= 2 ? 0 : (pose == 3 ? 2 : (pose == 4 ? 4 : 0));
    const int bowTop = top + 3;
    const int bowBottom = top + 19;
    for (int y = bowTop; y <= bowBottom; ++y) {
        const float t = static_cast<float>(y - bowTop) / static_cast<float>(bowBottom - bowTop);
        const float bend = 4.0f * t * (1.0f - t) * (2.0f + 0.5f * draw);
        c.Set(bowX + static_cast<int>(bend), y, y % 4 == 0 ? kWood[3] : kWood[2]);
    }
    const int gripY = (bowTop + bowBottom) / 2;
    const int nock = bowX - draw;
    c.Line(bowX, bowTop, nock, gripY, palette::kParchment[2]);
    c.Line(nock, gripY, bowX, bowBottom, palette::kParchment[2]);
    // Arms: the front one holds the grip, the back one pulls the string.
    const Joint shoulder{cx + 1, top + 10};
    Limb(c, shoulder, {cx + 5, top + 11}, {bowX + 2, gripY}, kBone[0], kBone[1]);
    if (pose >= 2 && pose <= 4) {
        Limb(c, {cx - 1, top + 10}, {cx + 1, gripY + 1}, {nock, gripY}, kBone[0], kBone[1]);
        // The arrow on the string.
        c.Rect(nock, gripY, bowX + 5 - nock, 1, kWood[1]);
        c.Set(bowX + 5, gripY, kIron[3]);
        c.Set(bowX + 4, gripY - 1, kIron[2]);
        c.Set(bowX + 4, gripY + 1, kIron[2]);
    } else {
        Limb(c, {cx - 1, top + 10}, {cx - 2, top + 14}, {cx, top + 17}, kBone[0], kBone[1]);
    }
    c.Outline(kInk);
    return c;
}

// The green wisp of grave-light the archer hovers on: a ragged flame lying on its side.
PixelCanvas ArcherWisp(int frame) {
    PixelCanvas c(24, 12);
    const Rgba core = Rgb(200, 255, 190, 230);
    const Rgba mid = Rgb(110, 220, 120, 170);
    const Rgba rim = Rgb(50, 150, 80, 110);
    c.Ellipse(12.0f, 3.5f, 9.0f, 2.6f, [&](int x, int y) {
        return Hash01(x, y, 31u + static_cast<uint32_t>(frame)) < 0.25f ? rim : mid;
    });
    c.Ellipse(12.0f, 3.0f, 5.0f, 1.4f, core);
    for (int i = 0; i < 5; ++i) {
        const int x = 4 + 4 * i + (frame + i) % 2;
        const int len = 3 + (i + frame) % 3 * 2;
        c.Rect(x, 5, 1, len, (i + frame) % 2 ? mid : rim);
    }
    return c;
}

PixelCanvas ArrowSprite() {
    PixelCanvas c(20, 5);
    c.Rect(3, 2, 13, 1, kWood[2]);
    c.Polygon({{15.0f, 0.5f}, {19.5f, 2.5f}, {15.0f, 4.5f}},
              [](int, int y) { return y < 2 ? kIron[3] : kIron[2]; });
    // Fletching.
    c.Rect(0, 1, 4, 1, Rgb(214, 70, 60));
    c.Rect(0, 3, 4, 1, Rgb(170, 44, 44));
    c.Outline(kInk);
    return c;
}

// --- Goblin rider: 32 x 26, wolf body in the lower half, goblin on its back ---

// frame 0/1: idle (1: the wolf breathes, the goblin sinks); 2 … 5: gallop.
PixelCanvas GoblinRider(int frame) {
    PixelCanvas c(32, 26);
    const bool galloping = frame >= 2;
    const int phase = galloping ? frame - 2 : 0;
    const int lift = galloping ? (phase % 2) : (frame == 1 ? 1 : 0);
    const int body = 14 - (galloping && phase % 2 == 0 ? 1 : 0);
    // Legs: four, stretched or gathered with the gallop phase.
    static constexpr std::array<std::array<int, 4>, 4> kSpread = {
        {{0, 0, 0, 0}, {-2, -1, 2, 1}, {1, 2, -1, -2}, {2, 1, -2, -1}}};
    const std::array<int, 4>& spread = kSpread[static_cast<size_t>(galloping ? phase : 0)];
    const int legX[4] = {7, 10, 21, 24};
    for (int i = 0; i < 4; ++i) {
        const Rgba fur = i % 2 == 0 ? kFur[0] : kFur[1];
        c.Line(legX[i], body + 4, legX[i] + spread[static_cast<size_t>(i)], 24, fur);
        c.Line(legX[i] + 1, body + 4, legX[i] + 1 + spread[static_cast<size_t>(i)], 24, fur);
    }
    // A bushy tail held out behind, bobbing with the stride.
    c.Ellipse(3.0f, body - 0.5f + lift, 3.2f, 1.6f,
              [&](int x, int) { return x < 2 ? kFur[2] : kFur[1]; });
    // Body: a dark back, a pale belly.
    c.Ellipse(15.0f, body + 2.5f, 11.0f, 4.5f, [&](int, int y) {
        return y < body + 1 ? kFur[0] : (y > body + 4 ? kFur[2] : kFur[1]);
    });
    // Head: a skull low in front, a long tapered snout with a pale jaw, two upright ears.
    const float h = static_cast<float>(body - 1 + lift);
    c.Ellipse(26.0f, h, 3.2f, 2.8f, [&](int, int) { return kFur[1]; });
    c.Polygon({{27.0f, h - 1.5f}, {31.8f, h + 0.2f}, {31.8f, h + 1.6f}, {27.0f, h + 2.2f}},
              [&](int, int y) { return y > h + 0.8f ? kFur[2] : kFur[1]; });
    c.Set(31, static_cast<int>(h), kInk);                               // nose
    c.Rect(28, static_cast<int>(h) + 2, 3, 1, palette::kParchment[2]);  // fangs
    for (float ear : {23.5f, 26.0f}) {
        c.Polygon({{ear, h - 1.5f}, {ear + 1.0f, h - 5.0f}, {ear + 2.2f, h - 1.5f}}, kFur[0]);
    }
    c.Set(27, static_cast<int>(h) - 1, kWolfEye);
    // Saddle.
    c.Rect(11, body - 1, 8, 2, kLeather[1]);
    c.Rect(11, body - 1, 8, 1, kLeather[2]);
    // Goblin: leg over the flank, torso, big-eared head, a spear held forward.
    const int g = body - 9 + (frame == 1 ? 1 : 0);
    c.Rect(14, body, 3, 4, kLeather[0]);
    c.Rect(12, g + 4, 6, 6, [&](int x, int) { return x < 14 ? kLeather[1] : kLeather[2]; });
    c.Ellipse(15.5f, g + 1.5f, 3.0f, 3.0f,
              [&](int x, int) { return x < 15 ? kGoblin[1] : kGoblin[2]; });
    c.Polygon({{12.0f, g + 0.0f}, {8.0f, g - 2.0f}, {12.5f, g + 2.5f}}, kGoblin[0]);
    c.Polygon({{18.0f, g + 0.0f}, {21.0f, g - 3.0f}, {18.5f, g + 2.0f}}, kGoblin[1]);
    c.Set(17, g + 1, Rgb(255, 240, 120));
    c.Set(17, g + 3, kInk);
    c.Rect(18, g + 6, 3, 1, kGoblin[1]);     // arm
    c.Line(10, g + 9, 29, g + 3, kWood[2]);  // spear shaft
    c.Polygon({{28.5f, g + 1.5f}, {31.5f, g + 2.5f}, {29.5f, g + 5.0f}}, kIron[3]);
    c.Outline(kInk);
    return c;
}

// --- Skeleton shield: 30 x 30, skull centre at x 13 ---

// pose 0/1 idle; 2 … 5 run; 6 raise, 7 swing, 8 strike, 9 recover.
PixelCanvas SkeletonShield(int pose) {
    PixelCanvas c(30, 30);
    const bool running = pose >= 2 && pose <= 5;
    const int step = running ? pose - 2 : 0;
    const int bob = pose == 1 || (running && step % 2 == 1) ? 1 : 0;
    const int top = 3 + bob;
    const int cx = 13;
    // Sword arm behind the body.
    const int attack = pose >= 6 ? pose - 6 : -1;
    Joint hand{cx - 4, top + 15};
    Joint tip{cx - 6, top + 24};
    if (attack == 0) {
        hand = {cx - 3, top + 6};
        tip = {cx - 8, top - 2};
    } else if (attack == 1) {
        hand = {cx + 3, top + 7};
        tip = {cx + 12, top + 1};
    } else if (attack == 2) {
        hand = {cx + 6, top + 12};
        tip = {cx + 16, top + 14};
    } else if (attack == 3) {
        hand = {cx + 3, top + 15};
        tip = {cx + 10, top + 22};
    }
    // Legs with a stride.
    static constexpr std::array<int, 4> kStride = {2, 0, -2, 0};
    const int s = running ? kStride[static_cast<size_t>(step)] : 0;
    Limb(c, {cx - 1, top + 18}, {cx - 2 - s / 2, top + 21}, {cx - 2 - s, 27}, kBone[0], kBone[1]);
    Limb(c, {cx + 1, top + 18}, {cx + 2 + s / 2, top + 21}, {cx + 2 + s, 27}, kBone[0], kBone[1]);
    c.Rect(cx - 4 - s, 27, 3, 1, kIron[2]);
    c.Rect(cx + 2 + s, 27, 3, 1, kIron[2]);
    Limb(c, {cx - 1, top + 10}, {cx - 3, top + 13}, hand, kBone[0], kBone[1]);
    c.Line(hand.x, hand.y, tip.x, tip.y, kIron[3]);
    c.Line(hand.x + 1, hand.y, tip.x + 1, tip.y, kIron[2]);
    c.Rect(hand.x - 1, hand.y - 1, 3, 1, palette::kGold[1]);  // cross guard
    SkeletonTrunk(c, cx, top, kShieldEye);
    // Helmet with a crest.
    c.Ellipse(cx + 0.5f, top + 2.5f, 4.6f, 3.0f, [&](int x, int y) {
        if (y > top + 3) return kClear;
        return x < cx ? kIron[3] : kIron[2];
    });
    c.Rect(cx - 4, top + 3, 10, 1, kIron[1]);
    c.Rect(cx - 1, top - 2, 3, 2, Rgb(200, 40, 40));
    // The round shield on the front arm, lowered while striking.
    const int shieldY = top + 12 + (attack >= 1 && attack <= 2 ? 3 : 0);
    const float sx = cx + 6.0f - (attack == 2 ? 1.0f : 0.0f);
    c.Ellipse(sx, static_cast<float>(shieldY), 4.5f, 6.0f, [&](int x, int y) {
        const float dx = (x + 0.5f - sx) / 4.5f;
        const float dy = (y + 0.5f - shieldY) / 6.0f;
        const float r = dx * dx + dy * dy;
        if (r > 0.62f) return kIron[2];
        if (r < 0.06f) return palette::kGold[2];
        return (x + y) % 4 == 0 ? kWood[1] : kWood[2];
    });
    c.Outline(kInk);
    return c;
}

}  // namespace

void DrawEnemyArt(ArtSink& sink) {
    for (int pose = 0; pose < 6; ++pose)
        sink.Add("skeleton_archer_" + std::to_string(pose), SkeletonArcher(pose));
    for (int frame = 0; frame < 2; ++frame)
        sink.Add("archer_wisp_" + std::to_string(frame), ArcherWisp(frame));
    sink.Add("arrow", ArrowSprite());
    for (int frame = 0; frame < 6; ++frame)
        sink.Add("goblin_rider_" + std::to_string(frame), GoblinRider(frame));
    for (int pose = 0; pose < 10; ++pose)
        sink.Add("skeleton_shield_" + std::to_string(pose), SkeletonShield(pose));
}

}  // namespace content

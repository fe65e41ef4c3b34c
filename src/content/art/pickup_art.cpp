// Things the hero takes: chests (closed and three opening frames, both facings), story books,
// the flame diamond (a heart-shaped gem burning with a small flame), its embers, spinning coins
// and the small coloured particles.
#include <array>
#include <string>
#include <vector>

#include "content/art/art_sink.h"
#include "content/art/flame_shape.h"
#include "content/art/palette.h"

namespace content {

namespace {

using palette::kGem;
using palette::kGold;
using palette::kInk;
using palette::kIron;
using palette::kWood;

// Each of the 12 strings is 12 characters long, one character a pixel, so an edited row has to
// keep its length to stay aligned. The ink edge is drawn in the map itself, which is why no
// Outline call follows.
PixelCanvas Book() {
    PixelCanvas book(12, 12);
    book.Stamp(0, 0,
               {
                   "............",
                   ".ooooooooo..",
                   ".oSLLLLLLLo.",
                   ".oSLCCgCCCpo",
                   ".oSCCgGgCCpo",
                   ".oSCgGYGgCpo",
                   ".oSCCgGgCCpo",
                   ".oSCCCgCCCpo",
                   ".oSCCCCCCCpo",
                   ".oSdddddddpo",
                   ".oSoooooooPo",
                   "..ooooooooo.",
               },
               Legend{{'o', kInk},
                      {'S', Rgb(36, 38, 92)},
                      {'L', Rgb(104, 118, 214)},
                      {'C', Rgb(64, 74, 164)},
                      {'d', Rgb(44, 48, 116)},
                      {'g', kGold[1]},
                      {'G', kGold[2]},
                      {'Y', kGold[3]},
                      {'p', palette::kParchment[1]},
                      {'P', palette::kParchment[2]}});
    return book;
}

// The chest's lower half, the same in every frame.
void ChestBody(PixelCanvas& chest) {
    // Rect hands the painter canvas coordinates, so these are absolute columns and rows. The order
    // of the tests decides what wins: the iron straps come first and so run unbroken across the
    // light top row and the dark rows 12 and 16.
    chest.Rect(2, 9, 20, 8, [](int x, int y) {
        if (x == 5 || x == 17) return kIron[3];
        if (x == 6 || x == 18) return kIron[2];
        if (x >= 20) return kWood[1];  // the side face, turned a little away from the light
        if (y == 9) return kWood[3];
        if (y == 12 || y == 16) return kWood[1];
        return kWood[2];
    });
    // The studs sit on the darker column of each strap; columns 5 and 17 already have this shade,
    // so a stud there would not show.
    for (int x : {6, 18}) {
        chest.Set(x, 10, kIron[3]);
        chest.Set(x, 15, kIron[3]);
    }
}

// The lid covers rows top to top + 5, its first row one pixel narrower on each side. With top = 3
// it ends on row 8, flush with the body that starts at row 9; with top = 1 it ends on row 6 and
// leaves rows 7 and 8 open. The strap columns must match those of ChestBody.
void ChestLid(PixelCanvas& chest, int top) {
    chest.Rect(3, top, 18, 1, kWood[3]);
    chest.Rect(2, top + 1, 20, 5, [top](int x, int y) {
        if (x == 5 || x == 17) return kIron[3];
        if (x == 6 || x == 18) return kIron[2];
        if (x >= 20) return kWood[1];
        if (y == top + 1) return kWood[3];
        if (y == top + 5) return kWood[1];
        return kWood[2];
    });
}

// Both rows are inclusive, hence the + 1: 7 to 11 gives five rows that bridge lid and body, while
// 9 to 11 stays on the body alone.
void ChestLock(PixelCanvas& chest, int top, int bottom) {
    chest.Rect(10, top, 4, bottom - top + 1, [top](int x, int y) {
        if (x == 10 || y == top) return kGold[3];
        if (x == 13) return kGold[1];
        return kGold[2];
    });
}

// Fills three rows from top and sets two mounds on the row above. Call it before ChestBody: with
// top = 7 the heap reaches row 9, which the body then covers, so the gold seems to lie inside.
void GoldHeap(PixelCanvas& chest, int top) {
    chest.Rect(3, top, 18, 3, [top](int x, int y) {
        if (y == top) return (x % 3 == 1) ? kGold[3] : kGold[2];
        return (Hash01(x, y, 5) < 0.3f) ? kGold[3] : kGold[1];
    });
    chest.Rect(6, top - 1, 4, 1, kGold[2]);
    chest.Rect(13, top - 1, 3, 1, kGold[2]);
}

// The chest stays within columns 2 to 21 and rows 1 to 16 in every stage, which leaves room on the
// canvas for the ink ring.
PixelCanvas Chest(int stage) {
    PixelCanvas chest(24, 18);
    switch (stage) {
        case 0:  // closed
            ChestLid(chest, 3);
            ChestBody(chest);
            ChestLock(chest, 7, 11);
            chest.Outline(kInk);
            chest.Set(11, 10, kInk);
            chest.Set(12, 10, kInk);
            return chest;
        case 1:  // the lid lifts: light leaks out of the gap
            ChestLid(chest, 1);
            ChestBody(chest);
            ChestLock(chest, 9, 11);
            chest.Outline(kInk);
            // Outline has just inked the two open rows, since they touch the lid above and the
            // body below. The light replaces that ink in columns 3 to 20 and leaves it at both
            // ends of the gap.
            chest.Rect(3, 7, 18, 1, kGold[3]);
            chest.Rect(3, 8, 18, 1, kGold[2]);
            return chest;
        case 2: {  // half open: the lid tilts back, the treasure shows
            chest.Rect(3, 1, 18, 1, kWood[3]);
            chest.Rect(2, 2, 20, 3, [](int x, int y) {
                if (x == 5 || x == 17) return kIron[3];
                if (x == 6 || x == 18) return kIron[2];
                return y == 4 ? kWood[1] : kWood[2];
            });
            chest.Rect(2, 5, 20, 4, kWood[0]);
            GoldHeap(chest, 7);
            ChestBody(chest);
            ChestLock(chest, 9, 11);
            chest.Outline(kInk);
            return chest;
        }
        default: {  // wide open: the lid's underside stands behind a heap of gold
            chest.Rect(3, 1, 18, 1, kWood[1]);
            chest.Rect(2, 2, 20, 6, [](int x, int y) {
                if (x == 5 || x == 17 || x == 6 || x == 18) return kIron[1];
                return y == 2 ? kWood[1] : kWood[0];
            });
            GoldHeap(chest, 7);
            ChestBody(chest);
            ChestLock(chest, 9, 11);
            chest.Outline(kInk);
            // All three glints lie on the opaque underside of the lid, so the half-transparent
            // side pixels mix with wood and stay opaque.
            for (auto [x, y] : {std::pair{8, 3}, std::pair{15, 2}, std::pair{12, 5}}) {
                chest.Set(x, y, Rgb(255, 252, 230));
                chest.Blend(x - 1, y, WithAlpha(kGold[3], 160));
                chest.Blend(x + 1, y, WithAlpha(kGold[3], 160));
            }
            return chest;
        }
    }
}

// Stage 0 is "closed" and stages 1 to 3 become "open_0" to "open_2". The drawing faces left; it is
// flipped in place after the first Add, so the order of the two calls decides which name gets
// which facing.
void AddChests(ArtSink& sink) {
    static constexpr std::array<const char*, 4> kStages = {"closed", "open_0", "open_1", "open_2"};
    for (int stage = 0; stage < 4; ++stage) {
        PixelCanvas chest = Chest(stage);
        sink.Add(std::string("chest_left_") + kStages[stage], chest);
        chest.MirrorHorizontal();
        sink.Add(std::string("chest_right_") + kStages[stage], chest);
    }
}

// The flame diamond: the flame burns behind the gem and rises out of the heart's notch.
PixelCanvas FlameDiamond(int frame) {
    // These tables are indexed by frame without a check, so frame must be 0 to 3.
    static constexpr std::array<float, 4> kSway = {-0.9f, 0.5f, 1.1f, -0.3f};
    static constexpr std::array<float, 4> kHeight = {6.6f, 7.0f, 6.2f, 6.8f};
    PixelCanvas heart(14, 14);
    // The flame has to come first: the opaque gem then covers its lower part, and the clear cells
    // of the map let the rest show.
    DrawFlame(heart, {7.0f, 8.0f, kHeight[frame], 2.6f, kSway[frame]});
    heart.Stamp(
        0, 4,
        {
            "...oo....oo...",
            "..oWLo..oMMo..",
            ".oWLLLooLMMMo.",
            ".oLWLLLLMMMMo.",
            ".oLLLLLMMMMDo.",
            "..oLLLMMMMDo..",
            "...oLLMMMDo...",
            "....oLMMDo....",
            ".....oMDo.....",
            "......oo......",
        },
        Legend{{'o', kInk}, {'W', kGem[3]}, {'L', kGem[2]}, {'M', kGem[1]}, {'D', kGem[0]}});
    // Canvas coordinates, so they include the map's offset of 4 rows: {4, 8} is column 4 of map
    // row 4. All four points fall on gem colours, not on its ink edge.
    static constexpr std::array<std::pair<int, int>, 4> kSparkle = {
        {{4, 8}, {9, 7}, {8, 9}, {5, 10}}};
    heart.Set(kSparkle[frame].first, kSparkle[frame].second, Rgb(255, 246, 230));
    heart.Outline(kInk);
    return heart;
}

// Small embers thrown off by flame diamonds: three sizes, from white-hot to dull red.
PixelCanvas Ember(int index) {
    // The index, 0 to 11, splits into three sizes of four heats each: index 6 gives size 5 and
    // heat 2, which is cooled by 0.44 below.
    const int size = 4 + index / 4;
    const int heat = index % 4;
    PixelCanvas ember(size, size);
    DrawFlame(ember, {size / 2.0f, size - 0.2f, static_cast<float>(size), size * 0.42f,
                      (heat % 2 == 0 ? 0.6f : -0.6f)});
    const float cool = heat * 0.22f;
    // Clear pixels are passed through because Mix blends alpha too, and would tint the empty
    // corners of the square.
    ember.Map(
        [cool](int, int, Rgba c) { return Alpha(c) == 0 ? c : Mix(c, palette::kFire[0], cool); });
    return ember;
}

// Four frames make one turn: full face, narrowed, edge-on, then narrowed again showing the back.
PixelCanvas Coin(int frame) {
    static constexpr std::array<float, 4> kHalfWidth = {4.3f, 2.9f, 1.0f, 2.9f};
    const float rx = kHalfWidth[frame];
    PixelCanvas coin(10, 10);
    // Edge-on, a half width of 1.0 is too thin for the nested ellipses below (1.0 - 2.0 is
    // negative), so the coin's edge is a plain strip instead.
    if (frame == 2) {
        coin.Rect(4, 1, 3, 8, [](int x, int y) {
            if (y >= 7) return kGold[0];
            return x == 4 ? kGold[3] : x == 5 ? kGold[2] : kGold[1];
        });
    } else {
        const bool back = frame == 3;
        coin.Ellipse(5.0f, 5.0f, rx, 4.3f,
                     [](int x, int y) { return x + y >= 11 ? kGold[0] : kGold[1]; });
        // The face is shifted by 0.4 against the rim, left on the front and right on the back, so
        // the rim looks thicker on the opposite side. The glint moves from column 3 to its mirror
        // column 6 in the same way.
        coin.Ellipse(5.0f - (back ? -0.4f : 0.4f), 5.0f, rx - 0.9f, 3.4f,
                     back ? kGold[1] : kGold[2]);
        coin.Ellipse(5.0f, 5.2f, rx - 2.0f, 2.2f, back ? kGold[2] : kGold[1]);
        coin.Set(back ? 6 : 3, 3, kGold[3]);
        coin.Set(back ? 6 : 3, 4, kGold[3]);
    }
    coin.Outline(kInk);
    return coin;
}

// Expects the shades from dark to light; the light one lands at the upper left and the dark ones
// at the lower right.
PixelCanvas Particle(Rgba dark, Rgba mid, Rgba light) {
    PixelCanvas particle(4, 4);
    particle.Stamp(0, 0, {".MM.", "MLMD", "MMDD", ".DD."},
                   Legend{{'L', light}, {'M', mid}, {'D', dark}});
    return particle;
}

}  // namespace

// The loop bounds match the four-entry tables in FlameDiamond and Coin, so more frames need longer
// tables first.
void DrawPickupArt(ArtSink& sink) {
    sink.Add("book", Book());
    AddChests(sink);
    for (int frame = 0; frame < 4; ++frame)
        sink.Add("heart_" + std::to_string(frame), FlameDiamond(frame));
    // Names count from 1 but Ember counts from 0: "flame_1" is Ember(0) and "flame_12" is
    // Ember(11).
    for (int i = 0; i < 12; ++i) sink.Add("flame_" + std::to_string(i + 1), Ember(i));
    for (int frame = 0; frame < 4; ++frame) sink.Add("coin_" + std::to_string(frame), Coin(frame));
    sink.Add("particle_green",
             Particle(palette::kSlime[1], palette::kSlime[2], palette::kSlime[3]));
    sink.Add("particle_blue", Particle(palette::kIce[1], palette::kIce[2], palette::kIce[3]));
    sink.Add("particle_red", Particle(kGem[1], kGem[2], kGem[3]));
    PixelCanvas spark(4, 4);
    spark.Stamp(0, 0, {".YY.", "YWWY", "YWWY", ".YY."},
                Legend{{'Y', WithAlpha(palette::kFire[3], 200)}, {'W', Rgb(255, 255, 240)}});
    sink.Add("particle_spark", spark);
}

}  // namespace content

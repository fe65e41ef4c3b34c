/*
 * Checks the game's whole sprite set at the level of pixels, with no scene or renderer involved. A
 * fixture draws the art into a sprite library, and each test fetches sprites by name and measures
 * them with the small pixel helpers below. The tables state what is expected: exact sizes, which
 * sprites are fully opaque, and which are repeated as tiles. On top of these come the rules of
 * style, such as dark outlines, quiet seams, distinct heroes and moving frames, and a last test
 * draws everything twice to show that the result repeats.
 */
#include "content/art/art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace content {
namespace {

struct Expected {
    std::string name;
    int width;
    int height;
};

// The names and pixel sizes the scene looks up (world size x 40 pixels per unit).
std::vector<Expected> ContractSprites() {
    // Sprites with a fixed size are listed by hand; the numbered families are appended below. A
    // sprite whose size changes on purpose needs its entry here changed too.
    std::vector<Expected> all = {
        {"stone_tile", 16, 16},     {"stone_tile_dark", 16, 16},
        {"back_wall_tile", 16, 16}, {"ice_door", 40, 16},
        {"mantis_claw", 6, 16},     {"jump_pad", 16, 4},
        {"slime_0", 16, 12},        {"slime_1", 16, 12},
        {"slime_piece", 6, 6},      {"book", 12, 12},
        {"glow", 32, 32},           {"merchant_0", 20, 26},
        {"merchant_1", 20, 26},     {"candle4_0", 20, 14},
        {"candle4_1", 20, 14},      {"candle5_0", 24, 14},
        {"candle5_1", 24, 14},      {"rest_glass", 16, 16},
        {"sign_left", 16, 16},      {"sign_right", 16, 16},
    };
    // Both ends are included: first 1 and last 4 with the stem "thorn_" add thorn_1 to thorn_4.
    auto numbered = [&all](const std::string& stem, int first, int last, int w, int h) {
        for (int i = first; i <= last; ++i) all.push_back({stem + std::to_string(i), w, h});
    };
    numbered("thorn_", 1, 4, 16, 12);
    numbered("heart_", 0, 3, 14, 14);
    numbered("coin_", 0, 3, 10, 10);
    numbered("torch_", 0, 2, 10, 20);
    // The banner numbers skip 3, so they are spelled out rather than given as a range.
    for (int banner : {1, 2, 4, 5}) all.push_back({"banner_" + std::to_string(banner), 16, 36});
    for (const char* side : {"left", "right"}) {
        all.push_back({std::string("chest_") + side + "_closed", 24, 18});
        numbered(std::string("chest_") + side + "_open_", 0, 2, 24, 18);
    }
    for (int c = 1; c <= 6; ++c) {
        const std::string hero = "hero" + std::to_string(c) + "_";
        numbered(hero + "idle_", 0, 3, 20, 24);
        numbered(hero + "prejump_", 0, 2, 20, 24);
        numbered(hero + "die_", 0, 5, 20, 24);
    }
    for (const char* color : {"green", "blue", "red", "spark"})
        all.push_back({std::string("particle_") + color, 4, 4});
    return all;
}

// Icons stay out of the contract table because they share one size, 64 by 64, which the first test
// checks in a loop of its own.
const std::vector<std::string> kIcons = {
    "ui_jump_left", "ui_jump_right", "ui_blink_left", "ui_blink_right", "ui_heart", "ui_coin",
    "ui_crystal",   "ui_book",       "ui_energy",     "ui_jump",        "ui_pause"};
// Sprites that fill their whole rectangle: tiles repeated across walls and the door slab.
const std::set<std::string> kOpaque = {
    "stone_tile", "stone_tile_dark", "back_wall_tile", "rest_glass", "ice_door",
    // The story's backdrops fill their frames.
    "story_night", "story_hall", "story_glass", "story_ice", "story_deep"};
// Only sprites that are repeated side by side belong here, as the seam test compares their
// opposite edges.
const std::vector<std::string> kTiles = {"stone_tile", "stone_tile_dark", "back_wall_tile",
                                         "rest_glass"};

// A pixel is packed as red, green, blue, alpha from the highest byte to the lowest, so alpha is
// the low byte.
int Alpha(uint32_t c) { return static_cast<int>(c & 255); }
// Brightness from 0 to 255, with red, green and blue weighted 3, 6 and 1 in ten. Pure green gives
// 255 x 6 / 10 = 153.
int Luma(uint32_t c) {
    return static_cast<int>(((c >> 24) * 3 + ((c >> 16) & 255) * 6 + ((c >> 8) & 255)) / 10);
}
// Sums the differences of red, green and blue, from 0 for equal colours to 765 for black against
// white. Alpha is left out, so callers that care about transparency test it themselves. The casts
// to int come before the subtraction because an unsigned difference would wrap around instead of
// going negative.
int Distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {24, 16, 8})
        d += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
    return d;
}
// Pixels are stored row by row from y 0. The coordinates are not checked, so callers must keep
// them inside the sprite.
uint32_t At(const engine::Sprite& s, int x, int y) {
    return s.pixels[static_cast<size_t>(y * s.width + x)];
}

// The library is declared before the art because members are built in that order and the art is
// constructed with it. GoogleTest makes a new fixture for each test, so no test sees another's
// sprites.
class ArtTest : public ::testing::Test {
protected:
    engine::SpriteLibrary library;
    Art art{library};
};

TEST_F(ArtTest, EveryNamedSpriteExistsWithItsPixelSizeAndScale) {
    for (const Expected& e : ContractSprites()) {
        const engine::Sprite* s = art.Get(e.name);
        // A missing sprite ends the test here, since the checks after it read through the pointer.
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_EQ(s->width, e.width) << e.name;
        EXPECT_EQ(s->height, e.height) << e.name;
        // At 40 pixels per unit the 40 by 16 door measures 1 by 0.4 world units.
        EXPECT_FLOAT_EQ(s->pixelsPerUnit, 40.0f) << e.name;
        EXPECT_EQ(s->pixels.size(), static_cast<size_t>(s->width * s->height)) << e.name;
    }
    for (int i = 1; i <= 12; ++i) {  // embers: 0.1 to 0.15 world units square
        const engine::Sprite* s = art.Get("flame_" + std::to_string(i));
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->width, s->height);
        EXPECT_GE(s->width, 4);
        EXPECT_LE(s->width, 6);
    }
    for (const std::string& icon : kIcons) {
        const engine::Sprite* s = art.Get(icon);
        ASSERT_NE(s, nullptr) << icon;
        EXPECT_EQ(s->width, 64) << icon;
        EXPECT_EQ(s->height, 64) << icon;
    }
    EXPECT_EQ(art.Get("no_such_sprite"), nullptr);
}

TEST_F(ArtTest, SpritesAreDrawnNotFlatAndClearWhereTheyShouldBe) {
    // Walks the names the art itself reports, not the contract table, so a newly added sprite is
    // held to these rules at once. One that is meant to fill its frame has to be entered in
    // kOpaque.
    for (const std::string& name : art.Names()) {
        const engine::Sprite& s = *art.Get(name);
        std::set<uint32_t> colors;
        int clear = 0;
        for (uint32_t c : s.pixels) {
            // Fully clear pixels are counted apart, so transparency never passes for one of the
            // colours.
            if (Alpha(c) == 0)
                ++clear;
            else
                colors.insert(c);
        }
        // Small sprites have less room for shading: a 10 by 10 coin reaches the 100-pixel mark and
        // needs five colours, a 4 by 4 particle needs two.
        EXPECT_GE(colors.size(), s.width * s.height >= 100 ? 5u : 2u) << name;
        if (kOpaque.count(name)) {
            EXPECT_EQ(clear, 0) << name;
        } else {
            // At least a twentieth must be clear, which is 24 of the 480 pixels of a 20 by 24
            // hero. For a 16-pixel particle the division gives 0, and the corner check below is
            // what demands transparency.
            EXPECT_GE(clear, static_cast<int>(s.pixels.size()) / 20) << name;
            // One clear corner is enough, because a sprite may well touch the others.
            const bool clearCorner = Alpha(At(s, 0, 0)) == 0 || Alpha(At(s, s.width - 1, 0)) == 0 ||
                                     Alpha(At(s, 0, s.height - 1)) == 0 ||
                                     Alpha(At(s, s.width - 1, s.height - 1)) == 0;
            EXPECT_TRUE(clearCorner) << name;
        }
    }
}

// The pixel-art style: characters and pickups are ringed by a dark outline.
TEST_F(ArtTest, CharactersAndPickupsHaveDarkOutlines) {
    std::vector<std::string> outlined = {
        "book",       "slime_0",           "slime_1",           "merchant_0",
        "merchant_1", "chest_left_closed", "chest_right_open_2"};
    for (int i = 0; i < 4; ++i) {
        outlined.push_back("coin_" + std::to_string(i));
        outlined.push_back("heart_" + std::to_string(i));
    }
    for (int c = 1; c <= 6; ++c) {
        outlined.push_back("hero" + std::to_string(c) + "_idle_0");
        outlined.push_back("hero" + std::to_string(c) + "_prejump_2");
    }
    for (const std::string& name : outlined) {
        const engine::Sprite& s = *art.Get(name);
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                if (Alpha(At(s, x, y)) == 0) continue;
                // An opaque pixel is on the edge if it lies on the sprite's border or has a clear
                // neighbour on one of its four sides. The border tests must come first: they end
                // the condition before At is asked for a pixel outside the sprite.
                const bool edge = x == 0 || y == 0 || x == s.width - 1 || y == s.height - 1 ||
                                  Alpha(At(s, x - 1, y)) == 0 || Alpha(At(s, x + 1, y)) == 0 ||
                                  Alpha(At(s, x, y - 1)) == 0 || Alpha(At(s, x, y + 1)) == 0;
                if (edge) {
                    EXPECT_LT(Luma(At(s, x, y)), 48) << name << " at " << x << "," << y;
                }
            }
        }
    }
}

// Across the wrap-around seam a tile changes no more than across the harshest edge inside it
// (a mortar line), give or take the per-pixel grain, so repeated copies show no extra edge.
TEST_F(ArtTest, TilesRepeatWithoutVisibleSeams) {
    for (const std::string& name : kTiles) {
        const engine::Sprite& s = *art.Get(name);
        int harshestColumnEdge = 0, harshestRowEdge = 0, seamX = 0, seamY = 0;
        // Adds up the colour change between each pair of neighbouring columns over the full height
        // and keeps the largest sum. The rows get the same treatment further down.
        for (int x = 0; x + 1 < s.width; ++x) {
            int edge = 0;
            for (int y = 0; y < s.height; ++y) edge += Distance(At(s, x, y), At(s, x + 1, y));
            harshestColumnEdge = std::max(harshestColumnEdge, edge);
        }
        // When the tile is repeated its last column stands next to its first, so the seam is
        // measured as that pair.
        for (int y = 0; y < s.height; ++y) seamX += Distance(At(s, s.width - 1, y), At(s, 0, y));
        for (int y = 0; y + 1 < s.height; ++y) {
            int edge = 0;
            for (int x = 0; x < s.width; ++x) edge += Distance(At(s, x, y), At(s, x, y + 1));
            harshestRowEdge = std::max(harshestRowEdge, edge);
        }
        for (int x = 0; x < s.width; ++x) seamY += Distance(At(s, x, s.height - 1), At(s, x, 0));
        // The seam may be up to half as harsh again as the worst inner edge: with an inner edge of
        // 200 it may reach 300.
        EXPECT_LE(seamX, harshestColumnEdge * 3 / 2) << name;
        EXPECT_LE(seamY, harshestRowEdge * 3 / 2) << name;
    }
    // The vine strip repeats vertically: its stem continues from the last row into the first.
    const engine::Sprite& vine = *art.Get("mantis_claw");
    // The value -1 means that no opaque pixel has been found yet, and testing for it keeps the
    // leftmost one in each row.
    int stemTop = -1, stemBottom = -1;
    for (int x = 0; x < vine.width; ++x) {
        if (Alpha(At(vine, x, 0)) > 0 && stemTop < 0) stemTop = x;
        if (Alpha(At(vine, x, vine.height - 1)) > 0 && stemBottom < 0) stemBottom = x;
    }
    // Both rows must have a stem. Without these checks two empty rows would leave -1 on both sides
    // and pass as a perfect match.
    ASSERT_GE(stemTop, 0);
    ASSERT_GE(stemBottom, 0);
    EXPECT_LE(std::abs(stemTop - stemBottom), 1);
}

TEST_F(ArtTest, TheSixHeroesDifferInColour) {
    for (int a = 1; a <= 6; ++a) {
        // Starting b after a compares each pair of heroes once and never a hero with itself.
        for (int b = a + 1; b <= 6; ++b) {
            const engine::Sprite& first = *art.Get("hero" + std::to_string(a) + "_idle_0");
            const engine::Sprite& second = *art.Get("hero" + std::to_string(b) + "_idle_0");
            int differing = 0, opaque = 0;
            for (size_t i = 0; i < first.pixels.size(); ++i) {
                // Background that is clear in both heroes is skipped, so the share is taken of the
                // figures alone. A pixel that is opaque in just one of them still counts.
                if (Alpha(first.pixels[i]) == 0 && Alpha(second.pixels[i]) == 0) continue;
                ++opaque;
                // Small changes of shade do not count: the three channels together must differ by
                // more than 60 out of 765.
                if (Distance(first.pixels[i], second.pixels[i]) > 60) ++differing;
            }
            // Multiplying by five avoids a rounded division. With 200 opaque pixels, 40 differing
            // ones give 200 and fail, 41 pass.
            EXPECT_GT(differing * 5, opaque) << a << " vs " << b;  // over a fifth of the figure
        }
    }
}

TEST_F(ArtTest, AnimationFramesMove) {
    // Compares each pair of frames, not only neighbours, so a cycle whose frames 0 and 2 are
    // identical fails as well. Both ends of the range are included.
    auto distinct = [this](const std::string& stem, int first, int last) {
        for (int i = first; i <= last; ++i) {
            for (int j = i + 1; j <= last; ++j) {
                EXPECT_NE(art.Get(stem + std::to_string(i))->pixels,
                          art.Get(stem + std::to_string(j))->pixels)
                    << stem << i << " and " << j;
            }
        }
    };
    for (int c = 1; c <= 6; ++c) {
        const std::string hero = "hero" + std::to_string(c) + "_";
        distinct(hero + "idle_", 0, 3);
        distinct(hero + "prejump_", 0, 2);
        distinct(hero + "die_", 0, 5);
    }
    distinct("coin_", 0, 3);
    distinct("heart_", 0, 3);
    distinct("torch_", 0, 2);
    distinct("slime_", 0, 1);
    distinct("merchant_", 0, 1);
    distinct("candle4_", 0, 1);
    distinct("chest_left_open_", 0, 2);
    // The two facings of chests, signs and the directional icons are mirror images.
    const engine::Sprite& left = *art.Get("sign_left");
    const engine::Sprite& right = *art.Get("sign_right");
    // Column x of one sign must equal the column as far from the opposite side of the other: in a
    // 16-pixel sign, 0 pairs with 15.
    for (int y = 0; y < left.height; ++y) {
        for (int x = 0; x < left.width; ++x)
            EXPECT_EQ(At(left, x, y), At(right, left.width - 1 - x, y));
    }
    EXPECT_NE(art.Get("ui_jump_left")->pixels, art.Get("ui_jump_right")->pixels);
    EXPECT_NE(art.Get("ui_blink_left")->pixels, art.Get("ui_blink_right")->pixels);
}

TEST_F(ArtTest, DrawingIsDeterministic) {
    // The second set is drawn into a library of its own, so nothing is shared with the fixture's.
    engine::SpriteLibrary otherLibrary;
    const Art other(otherLibrary);
    ASSERT_EQ(art.Names(), other.Names());
    for (const std::string& name : art.Names()) {
        EXPECT_EQ(art.Get(name)->pixels, other.Get(name)->pixels) << name;
        // Equal pixels must still carry different ids: an id tells sprites apart even across
        // libraries and cannot stand for their content.
        EXPECT_NE(art.Get(name)->id, other.Get(name)->id) << name;
    }
}

}  // namespace
}  // namespace content

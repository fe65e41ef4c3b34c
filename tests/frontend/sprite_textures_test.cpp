/*
 * Tests the cache that keeps ready-made copies of sprites at the size, tint and tiling they are
 * drawn with, along with the helpers that draw such copies. Most tests ask for copies and watch
 * stats.textureCreations and SizedPixels to see what was made, reused or dropped; others draw to a
 * plain surface and compare its pixels. The sprite's id tells the cache which pixels it holds, so
 * a test that changes the pixels also changes the id. Time passes for the cache only through
 * BeginFrame.
 */
#include "frontend/sprite_textures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "frontend/sprite_draw.h"

namespace frontend {
namespace {

// A software renderer on a plain surface: no window or display needed.
class SpriteTexturesTest : public ::testing::Test {
protected:
    SpriteTexturesTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 640, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        textures = std::make_unique<SpriteTextures>(renderer, stats);
        sprite.width = 2;
        sprite.height = 2;
        // Pixels are 0xRRGGBBAA: red, green and blue are opaque, and the white one is half
        // transparent.
        sprite.pixels = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFF80u};
        sprite.id = 1;
    }
    ~SpriteTexturesTest() override {
        // The textures belong to the renderer, and the renderer draws into the surface, so they
        // are released in that order.
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SizedTexture Sized(SDL_Color tint = {255, 255, 255, 255}) {
        return textures->GetSized(sprite, {.width = 100, .height = 60, .tint = tint});
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    RenderStats stats;
    std::unique_ptr<SpriteTextures> textures;
    engine::Sprite sprite;
};

TEST_F(SpriteTexturesTest, ASizedCopyIsMadeOnceAndRemadeWhenThePixelsChange) {
    const SizedTexture first = Sized();
    ASSERT_NE(first.texture, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(first.texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 60);
    // Counted after the first request, so that whatever it took to make the first copy is left out
    // of the comparisons below.
    const uint64_t made = stats.textureCreations;
    EXPECT_EQ(Sized().texture, first.texture);
    EXPECT_EQ(stats.textureCreations, made) << "a steady draw makes nothing";
    sprite.id = 2;  // the sprite's pixels were replaced
    Sized();
    EXPECT_GT(stats.textureCreations, made);
}

TEST_F(SpriteTexturesTest, AFadingTintStopsMakingCopies) {
    // Uses up the allowance of tints for this size: each of these alphas, from 250 down, gets a
    // copy with the tint already in it.
    for (int alpha = 250; alpha > 250 - SpriteTextures::kMaxTintsPerSize; --alpha) {
        EXPECT_TRUE(Sized({255, 255, 255, static_cast<Uint8>(alpha)}).tinted);
    }
    const SizedTexture fading = Sized({255, 255, 255, 100});
    EXPECT_FALSE(fading.tinted) << "tinted as it is drawn";
    const uint64_t made = stats.textureCreations;
    for (int alpha = 90; alpha > 0; alpha -= 10) {
        // Nine further alphas, 90 down to 10, share the one untinted copy, so a long fade costs no
        // new textures.
        EXPECT_EQ(Sized({255, 255, 255, static_cast<Uint8>(alpha)}).texture, fading.texture);
    }
    EXPECT_EQ(stats.textureCreations, made);
}

TEST_F(SpriteTexturesTest, OnlyCopiesOfOpaqueSpritesAtFullStrengthAreOpaque) {
    EXPECT_FALSE(Sized().Opaque()) << "one pixel is half transparent";
    sprite.pixels[3] = 0xFFFFFFFFu;
    sprite.id = 2;
    EXPECT_TRUE(Sized().Opaque());
    // This asks about the sprite's own pixels, so no tint is involved.
    EXPECT_TRUE(textures->Opaque(sprite));
    EXPECT_FALSE(Sized({255, 255, 255, 200}).Opaque()) << "a see-through tint in the copy";
    // A tint that changes only the colour leaves the copy opaque; only its alpha matters here.
    EXPECT_TRUE(Sized({120, 200, 255, 255}).Opaque());
}

TEST(SpriteShape, TheBoxAroundWhatShowsAndTheLongestOpaqueBand) {
    // The three values share one colour and differ only in alpha, so a clear pixel is recognised
    // by its alpha and not by being zero.
    constexpr uint32_t o = 0x336699FFu;  // opaque
    constexpr uint32_t h = 0x33669980u;  // half
    constexpr uint32_t c = 0x33669900u;  // clear
    const struct {
        int width;
        std::vector<uint32_t> pixels;
        SDL_Rect content;
        int opaqueTop, opaqueBottom;
    } cases[] = {
        {2, {o, o, o, o, h, c, c, c}, {0, 0, 2, 3}, 0, 2},
        {2, {c, c, o, o, c, h, o, o, o, o, c, c}, {0, 1, 2, 4}, 3, 5},
        {3, {c, c, c, c, h, c, c, c, c}, {1, 1, 1, 1}, 0, 0},
        {2, {c, c, c, c}, {0, 0, 0, 0}, 0, 0},
    };
    // opaqueBottom is one past the last opaque row. In the second case the rows are clear, opaque,
    // mixed, opaque, opaque, clear: content starts at row 1 and is 4 high, and the band of rows 3
    // and 4 beats the single row 1, giving 3 and 5. With no fully opaque row both ends are 0.
    for (const auto& k : cases) {
        engine::Sprite s{.width = k.width,
                         .height = static_cast<int>(k.pixels.size()) / k.width,
                         .pixels = k.pixels};
        const SpriteTextures::Shape shape = SpriteTextures::ShapeOf(s);
        EXPECT_TRUE(SDL_RectEquals(&shape.content, &k.content))
            << shape.content.x << "," << shape.content.y << " " << shape.content.w << "x"
            << shape.content.h;
        EXPECT_EQ(shape.opaqueTop, k.opaqueTop);
        EXPECT_EQ(shape.opaqueBottom, k.opaqueBottom);
    }
}

// A copy holds only what shows and leaves its opaque rows unblended, and drawn so it gives
// the very pixels of the sprite drawn scaled and blended.
TEST_F(SpriteTexturesTest, ACroppedCopyDrawnInBandsShowsWhatTheSpriteDrawnScaledShows) {
    // Two opaque rows, one half-transparent row and one clear row. Drawn 80 high, each row takes
    // 20 pixels: three rows show, so the copy is 60 high, and the opaque part of 40 gives up its
    // last row, next to the half-transparent one, to end at 39.
    sprite.height = 4;
    sprite.pixels = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFF00FFu,
                     0xFFFFFF80u, 0x00000000u, 0x00000000u, 0x00000000u};
    sprite.id = 4;
    const SpriteDraw draw{.dst = {30.0f, 20.0f, 100.0f, 80.0f}};
    const SizedTexture copy =
        textures->GetSized(sprite, {.width = 100, .height = 80, .tint = {255, 255, 255, 255}});
    ASSERT_NE(copy.texture, nullptr);
    EXPECT_EQ(copy.area.h, 60) << "the clear last row is left out";
    EXPECT_EQ(copy.opaqueTop, 0);
    EXPECT_EQ(copy.opaqueBottom, 39) << "a row clear of the half-transparent one";
    const auto picture = [&](auto paint) {
        // Both pictures start from the same coloured background, so a wrongly blended or skipped
        // pixel shows up against it.
        SDL_SetRenderDrawColor(renderer, 20, 40, 60, 255);
        SDL_RenderClear(renderer);
        paint();
        // SDL queues drawing commands; presenting carries them out, and only then are the
        // surface's pixels worth reading.
        SDL_RenderPresent(renderer);
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return std::vector<Uint32>(p, p + surface->w * surface->h);
    };
    const std::vector<Uint32> banded =
        picture([&] { DrawSprite(renderer, *textures, stats, sprite, draw); });
    const std::vector<Uint32> scaled = picture([&] {
        SDL_Texture* t = textures->Get(sprite);
        SDL_RenderCopyF(renderer, t, nullptr, &draw.dst);
    });
    // Blending a copy rounds a half-transparent pixel a step apart from blending while scaling.
    const auto near = [](Uint32 a, Uint32 b) {
        // Compares the four 8-bit channels one by one, since a small difference in a high channel
        // would be a huge one in the whole number.
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                         static_cast<int>((b >> shift) & 0xFF)) > 2) {
                return false;
            }
        }
        return true;
    };
    ASSERT_EQ(banded.size(), scaled.size());
    for (size_t i = 0; i < banded.size(); ++i) {
        ASSERT_TRUE(near(banded[i], scaled[i])) << i % surface->w << "," << i / surface->w << ": "
                                                << std::hex << banded[i] << " " << scaled[i];
    }
}

TEST_F(SpriteTexturesTest, CopiesLargerThanTheCanvasAreRefused) {
    EXPECT_EQ(textures->GetSized(sprite, {.width = 4000, .height = 4000}).texture, nullptr);
    EXPECT_EQ(textures->GetSized(sprite, {.width = 0, .height = 10}).texture, nullptr);
    // The limit is on the pixel count: 120 * 90 = 10800 exceeds 90 * 90 = 8100, while a copy of
    // exactly 8100 is still accepted.
    textures->FitBudget(90, 90);
    EXPECT_EQ(textures->GetSized(sprite, {.width = 120, .height = 90}).texture, nullptr)
        << "more pixels than a 90 x 90 canvas";
    EXPECT_NE(textures->GetSized(sprite, {.width = 90, .height = 90}).texture, nullptr);
}

TEST_F(SpriteTexturesTest, TheBudgetIsHalfACanvasAndFollowsTheCanvas) {
    // Half of 100 * 200 is a budget of 10000 pixels. The copies take 5000 to 5900 each, so two
    // never fit together, and each new one pushes out the one before.
    textures->FitBudget(100, 200);
    for (int i = 0; i < 10; ++i) {
        // Lets the previous copy grow old enough to be dropped; a copy drawn lately would stay
        // despite the budget.
        for (uint64_t f = 0; f < kDrawnLatelyFrames; ++f) textures->BeginFrame();
        ASSERT_NE(textures->GetSized(sprite, {.width = 100, .height = 50 + i}).texture, nullptr);
        EXPECT_LE(textures->SizedPixels(), 100 * 100);
    }
    EXPECT_GT(textures->SizedPixels(), 100 * 50);
    for (uint64_t f = 0; f < kDrawnLatelyFrames; ++f) textures->BeginFrame();
    // Half of 60 * 60 is 1800, less than the 5900 pixels still held. Shrinking the budget drops
    // that copy at once, without waiting for another request.
    textures->FitBudget(60, 60);
    EXPECT_EQ(textures->SizedPixels(), 0) << "a smaller window drops what no frame drew lately";
}

TEST_F(SpriteTexturesTest, WhatFramesDrewLatelyStaysEvenOverTheBudget) {
    textures->FitBudget(100, 200);
    textures->BeginFrame();
    SDL_Texture* made[3];
    for (int i = 0; i < 3; ++i) {
        made[i] = textures->GetSized(sprite, {.width = 100, .height = 60 + i}).texture;
    }
    // 18300 pixels against a budget of 10000: copies drawn in the current frame are all kept, or
    // each one would push out another that the same frame still needs.
    EXPECT_EQ(textures->SizedPixels(), 100 * (60 + 61 + 62));
    const uint64_t creations = stats.textureCreations;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(textures->GetSized(sprite, {.width = 100, .height = 60 + i}).texture, made[i]);
    }
    EXPECT_EQ(stats.textureCreations, creations) << "nothing is made again within the frame";
    // Starts at 1, so it stops one frame short of the age at which the three copies may be
    // dropped.
    for (uint64_t f = 1; f < kDrawnLatelyFrames; ++f) textures->BeginFrame();
    textures->GetSized(sprite, {.width = 100, .height = 70});
    EXPECT_EQ(textures->SizedPixels(), 100 * (60 + 61 + 62 + 70)) << "drawn lately";
    // This one frame more makes the first three old enough. The copy 70 high was drawn only a
    // frame ago, so it stays, though 7000 + 7100 is still over the budget.
    textures->BeginFrame();
    textures->GetSized(sprite, {.width = 100, .height = 71});
    EXPECT_EQ(textures->SizedPixels(), 100 * (70 + 71)) << "the rest was drawn too long ago";
}

TEST(TileBlocks, ABlockHoldsWholeTilesForAboutItsSideButNoMoreThanTheArea) {
    const struct {
        float tile;
        float extent;
        float period;
    } cases[] = {
        {78.55f, 2189.0f, 4 * 78.55f},  // a wall taller than the screen: four tiles
        {78.55f, 100.0f, 2 * 78.55f},   // a short piece: the tiles it needs
        {78.55f, 30.0f, 78.55f},        // never less than one tile
        {300.0f, 2000.0f, 300.0f},      // a tile larger than a block: one
        {256.0f, 1728.0f, 256.0f},      // a stretched pixel over a whole screen
    };
    for (const auto& c : cases) {
        const TileBlock block = BlockOfTiles(c.tile, c.tile, {0, 0, c.extent, c.extent});
        EXPECT_FLOAT_EQ(block.periodX, c.period) << c.tile << " over " << c.extent;
        EXPECT_FLOAT_EQ(block.periodY, c.period);
        // The texture is the period rounded up plus one spare pixel: four tiles of 78.55 make
        // 314.2, so 316.
        EXPECT_EQ(block.width, static_cast<int>(std::ceil(c.period)) + 1);
    }
}

// Blocks laid over an area at a fractional place and size cover every pixel of it once the
// rounding is done, and nothing outside it.
TEST_F(SpriteTexturesTest, BlocksCoverTheAreaWithoutGapsOrSpill) {
    sprite.pixels = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};
    sprite.id = 3;
    // The area ends at 10.4 + 603.3 = 613.7 and 7.6 + 531.7 = 539.3. Rounded to whole pixels it
    // covers columns 10 to 613 and rows 8 to 538, the bounds checked at the end.
    const SDL_FRect area{10.4f, 7.6f, 603.3f, 531.7f};
    const TileBlock block = BlockOfTiles(13.3f, 9.7f, area);
    const SizedTexture copy = textures->GetSized(
        sprite,
        {.width = block.width, .height = block.height, .tileWidth = 13.3f, .tileHeight = 9.7f});
    ASSERT_NE(copy.texture, nullptr);
    // Cleared to a colour that is not red, so a gap between blocks fails the check inside the area
    // and a spill fails it outside.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Three blocks each way are needed, the last of them cut off where the area ends.
    EXPECT_EQ(CopyBlocks(renderer, copy.texture, block, area), 3 * 3);
    SDL_RenderPresent(renderer);
    const auto red = [&](int x, int y) {
        const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->w + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(p, surface->format, &r, &g, &b, &a);
        // Demands full red, so an edge pixel that was only partly covered would not pass as
        // inside.
        return r == 255 && g == 0;
    };
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const bool inside = x >= 10 && x < 614 && y >= 8 && y < 539;
            ASSERT_EQ(red(x, y), inside) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace frontend

#include "frontend/sprite_textures.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

// A software renderer on a plain surface: no window or display needed.
class SpriteTexturesTest : public ::testing::Test {
protected:
    SpriteTexturesTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        textures = std::make_unique<SpriteTextures>(renderer, stats);
        sprite.width = 2;
        sprite.height = 2;
        sprite.pixels = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFF80u};
        sprite.id = 1;
    }
    ~SpriteTexturesTest() override {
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
    const uint64_t made = stats.textureCreations;
    EXPECT_EQ(Sized().texture, first.texture);
    EXPECT_EQ(stats.textureCreations, made) << "a steady draw makes nothing";
    sprite.id = 2;  // the sprite's pixels were replaced
    Sized();
    EXPECT_GT(stats.textureCreations, made);
}

TEST_F(SpriteTexturesTest, AFadingTintStopsMakingCopies) {
    for (int alpha = 250; alpha > 250 - SpriteTextures::kMaxTintsPerSize; --alpha) {
        EXPECT_TRUE(Sized({255, 255, 255, static_cast<Uint8>(alpha)}).tinted);
    }
    const SizedTexture fading = Sized({255, 255, 255, 100});
    EXPECT_FALSE(fading.tinted) << "tinted as it is drawn";
    const uint64_t made = stats.textureCreations;
    for (int alpha = 90; alpha > 0; alpha -= 10) {
        EXPECT_EQ(Sized({255, 255, 255, static_cast<Uint8>(alpha)}).texture, fading.texture);
    }
    EXPECT_EQ(stats.textureCreations, made);
}

TEST_F(SpriteTexturesTest, CopiesTooLargeForTheBudgetAreRefused) {
    EXPECT_EQ(textures->GetSized(sprite, {.width = 4000, .height = 4000}).texture, nullptr);
    EXPECT_EQ(textures->GetSized(sprite, {.width = 0, .height = 10}).texture, nullptr);
}

}  // namespace
}  // namespace frontend

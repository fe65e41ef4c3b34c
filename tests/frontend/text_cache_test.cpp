#include "frontend/text_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace frontend {
namespace {

// A software renderer on a plain surface: no window or display needed.
class TextCacheTest : public ::testing::Test {
protected:
    TextCacheTest() {
        log.SetEchoToStderr(false);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        texts = std::make_unique<TextCache>(renderer, log, stats);
    }
    ~TextCacheTest() override {
        texts.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    TextTexture Line(int n) { return texts->Get({.text = "run code " + std::to_string(n)}); }

    engine::Log log;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    RenderStats stats;
    std::unique_ptr<TextCache> texts;
};

TEST_F(TextCacheTest, TextsNoLongerShownLeaveWithinOneCanvasOfPixels) {
    const TextTexture first = Line(0);
    ASSERT_NE(first.texture, nullptr);
    const int64_t perLine = static_cast<int64_t>(first.width) * first.height;
    // Room for about ten lines.
    texts->FitBudget(static_cast<int>(perLine), 10);
    for (int n = 1; n < 100; ++n) {
        ASSERT_NE(Line(n).texture, nullptr);
        EXPECT_LE(texts->Pixels(), perLine * 10 + perLine / 2) << n;
    }
    EXPECT_GT(texts->Pixels(), perLine * 5);
    const uint64_t made = stats.textureCreations;
    EXPECT_NE(Line(99).texture, nullptr);
    EXPECT_EQ(stats.textureCreations, made) << "the newest lines are still there";
    Line(0);
    EXPECT_EQ(stats.textureCreations, made + 1) << "the oldest line has left";
    texts->FitBudget(1, 1);
    EXPECT_EQ(texts->Pixels(), static_cast<int64_t>(first.width) * first.height)
        << "the newest text stays even when it alone is over the budget";
}

}  // namespace
}  // namespace frontend

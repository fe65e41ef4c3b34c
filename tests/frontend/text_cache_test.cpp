/*
 * Checks which rendered texts the cache keeps and which it drops, by counting pixels held and
 * textures created. Each test sets a budget with FitBudget, ages texts with BeginFrame and asks
 * for lines through Get. A text goes only when it is both over the budget and not drawn for
 * kDrawnLatelyFrames frames.
 */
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
        // The cache goes first, while the renderer its textures belong to is alive; the surface
        // goes last because the software renderer draws into it.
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

TEST_F(TextCacheTest, TextsNoLongerShownLeaveWithinHalfACanvasOfPixels) {
    const TextTexture first = Line(0);
    ASSERT_NE(first.texture, nullptr);
    const int64_t perLine = static_cast<int64_t>(first.width) * first.height;
    // Room for about ten lines: half of a canvas of twenty.
    texts->FitBudget(static_cast<int>(perLine), 20);
    // Ageing the earlier lines before each new one lets them leave. The half line of slack covers
    // texts such as "run code 10", wider than the "run code 0" that perLine measures.
    for (int n = 1; n < 100; ++n) {
        for (uint64_t f = 0; f < kDrawnLatelyFrames; ++f) texts->BeginFrame();
        ASSERT_NE(Line(n).texture, nullptr);
        EXPECT_LE(texts->Pixels(), perLine * 10 + perLine / 2) << n;
    }
    EXPECT_GT(texts->Pixels(), perLine * 5);
    for (uint64_t f = 0; f < kDrawnLatelyFrames; ++f) texts->BeginFrame();
    // A kept text leaves this counter alone, while one that left must be created again and adds
    // one.
    const uint64_t made = stats.textureCreations;
    EXPECT_NE(Line(99).texture, nullptr);
    EXPECT_EQ(stats.textureCreations, made) << "the newest lines are still there";
    Line(0);
    EXPECT_EQ(stats.textureCreations, made + 1) << "the oldest line has left";
}

TEST_F(TextCacheTest, TextsDrawnLatelyStayEvenOverTheBudget) {
    // Half of a one-pixel canvas has room for no text, so only recent drawing can keep these five.
    texts->FitBudget(1, 1);
    texts->BeginFrame();
    for (int n = 0; n < 5; ++n) ASSERT_NE(Line(n).texture, nullptr);
    const uint64_t made = stats.textureCreations;
    for (int n = 0; n < 5; ++n) Line(n);
    EXPECT_EQ(stats.textureCreations, made) << "nothing is rendered again so soon";
    for (uint64_t f = 0; f < kDrawnLatelyFrames; ++f) texts->BeginFrame();
    const TextTexture last = Line(5);
    EXPECT_EQ(texts->Pixels(), static_cast<int64_t>(last.width) * last.height)
        << "the rest was drawn too long ago";
}

}  // namespace
}  // namespace frontend

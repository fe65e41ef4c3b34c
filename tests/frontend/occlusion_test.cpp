#include "frontend/occlusion.h"

#include <gtest/gtest.h>

#include <vector>

namespace frontend {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }

TEST(FillPixelsTest, IsWhatTheSoftwareRendererFills) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    for (const SDL_FRect& r : {SDL_FRect{3, 4, 20, 10}, SDL_FRect{3.5f, 4.7f, 20.8f, 10.2f},
                               SDL_FRect{10.999f, 2.2f, 0.4f, 30.5f}}) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderFillRectF(renderer, &r);
        SDL_RenderFlush(renderer);
        const SDL_Rect expected = FillPixels(r);
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const SDL_Point at{x, y};
                ASSERT_EQ((p[y * 64 + x] & 0xFF) != 0, SDL_PointInRect(&at, &expected) == SDL_TRUE)
                    << r.x << " " << r.y << " at " << x << ", " << y;
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(OccludersTest, APictureIsHiddenOnlyWellInsideALaterFill) {
    Occluders fills;
    fills.Add({100, 100, 400, 300});
    const struct {
        SDL_FRect bounds;
        bool hidden;
    } cases[] = {
        {{150, 150, 100, 100}, true},     {{102, 102, 396, 296}, true},  // the margin exactly
        {{101.5f, 150, 100, 100}, false},  // within the margin of the edge
        {{50, 150, 100, 100}, false},      // across the edge
        {{600, 150, 10, 10}, false},       // outside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fills.Hide(c.bounds), c.hidden) << c.bounds.x << ", " << c.bounds.y;
    }
    Occluders small;
    small.Add({0, 0, 10, 10});  // below kMinArea: not worth checking
    EXPECT_FALSE(small.Hide({4, 4, 1, 1}));
}

TEST(OccludersTest, AFillIsCutToWhatNoLaterFillCovers) {
    Occluders fills;
    fills.Add({26, 166, 1028, 1603});  // the panel inside its gold frame
    const std::vector<SDL_Rect> frame = fills.Uncovered({20, 160, 1040, 1615});
    ASSERT_EQ(frame.size(), 4u);
    int area = 0;
    for (const SDL_Rect& part : frame) area += part.w * part.h;
    EXPECT_EQ(area, 1040 * 1615 - 1028 * 1603);
    EXPECT_TRUE(Same(frame[0], {20, 160, 1040, 6}));
    EXPECT_TRUE(fills.Uncovered({100, 200, 300, 300}).empty());
    const std::vector<SDL_Rect> apart = fills.Uncovered({0, 0, 20, 100});
    ASSERT_EQ(apart.size(), 1u);
    EXPECT_TRUE(Same(apart[0], {0, 0, 20, 100}));
}

TEST(OccludersTest, AFillCutTooFinelyIsDrawnWhole) {
    Occluders fills;
    for (int i = 0; i < 6; ++i) fills.Add({10 + i * 100, 10, 80, 80});
    const std::vector<SDL_Rect> parts = fills.Uncovered({0, 0, 620, 100});
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_TRUE(Same(parts[0], {0, 0, 620, 100}));
}

}  // namespace
}  // namespace frontend

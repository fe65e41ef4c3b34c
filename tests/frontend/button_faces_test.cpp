#include "frontend/button_faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace frontend {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 640;

// Two software renderers on plain surfaces of one picture: no window or display needed.
class ButtonFacesTest : public ::testing::Test {
protected:
    struct Target {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        Target() {
            surface =
                SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = SDL_CreateSoftwareRenderer(surface);
        }
        ~Target() {
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
        void Clear() {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 30, 90, 160, 255);
            SDL_RenderClear(renderer);
        }
        std::vector<Uint32> Pixels() {
            SDL_RenderFlush(renderer);
            const auto* p = static_cast<const Uint32*>(surface->pixels);
            return {p, p + surface->w * surface->h};
        }
    };

    // "none", or where the pictures first differ and how many pixels do.
    static std::string Difference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int count = 0;
        size_t first = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i] && count++ == 0) first = i;
        }
        if (count == 0) return "none";
        return std::to_string(count) + " pixels from (" + std::to_string(first % kWidth) + ", " +
               std::to_string(first / kWidth) + ")";
    }

    Target triangles;
    Target copies;
    RenderStats stats;
};

TEST_F(ButtonFacesTest, ACopiedFaceHasExactlyThePixelsOfItsTriangles) {
    // Whole and fractional places and sizes, a phone's small buttons and a card, and a face
    // that runs off the canvas (drawn as triangles).
    const struct {
        SDL_FRect r;
        SDL_Color c;
    } cases[] = {
        {{20, 30, 316, 160}, {48, 44, 80, 255}},
        {{714, 309, 316, 160}, {48, 44, 80, 255}},
        {{10.333f, 40.667f, 105.333f, 53.333f}, {237, 145, 51, 255}},
        {{200.5f, 150.25f, 150.75f, 120.5f}, {120, 230, 150, 255}},
        {{3.9f, 3.9f, 12.2f, 9.7f}, {255, 255, 255, 255}},
        {{-20.0f, 250.0f, 100.0f, 80.0f}, {200, 40, 40, 255}},
    };
    ButtonFaces faces(copies.renderer, stats);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        triangles.Clear();
        copies.Clear();
        faces.BeginFrame();
        const uint64_t made = stats.textureCreations;
        for (const auto& c : cases) {
            DrawButtonTriangles(triangles.renderer, stats, c.r, c.c);
            faces.Draw(c.r, c.c);
            EXPECT_EQ(Difference(triangles.Pixels(), copies.Pixels()), "none")
                << c.r.x << ", " << c.r.y;
        }
        // The first frame makes the faces of the buttons on the canvas; later ones make none.
        if (frame > 0) {
            EXPECT_EQ(stats.textureCreations, made);
        }
    }
    EXPECT_EQ(faces.Count(), 5u);
}

TEST_F(ButtonFacesTest, ATranslucentFaceLooksAsItsLipAndFaceBlendedInTurn) {
    ButtonFaces faces(copies.renderer, stats);
    triangles.Clear();
    copies.Clear();
    const struct {
        SDL_FRect r;
        SDL_Color c;
    } cases[] = {{{40, 40, 140, 90}, {33, 33, 61, 230}},
                 {{200.4f, 120.7f, 105.3f, 53.3f}, {48, 44, 80, 128}}};
    for (const auto& c : cases) {
        DrawButtonTriangles(triangles.renderer, stats, c.r, c.c);
        faces.Draw(c.r, c.c);
    }
    const std::vector<Uint32> a = triangles.Pixels();
    const std::vector<Uint32> b = copies.Pixels();
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int da = static_cast<int>(a[i] >> shift & 0xFF);
            const int db = static_cast<int>(b[i] >> shift & 0xFF);
            worst = std::max(worst, std::abs(da - db));
        }
    }
    EXPECT_LE(worst, 1);
    EXPECT_EQ(faces.Count(), 2u);
}

}  // namespace
}  // namespace frontend

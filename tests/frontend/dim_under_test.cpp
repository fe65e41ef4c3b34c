#include "frontend/dim_under.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_list.h"
#include "frontend/ui_painter.h"

namespace frontend {
namespace {

constexpr float kW = engine::Canvas::kWidth;
constexpr float kH = engine::Canvas::kHeight;

engine::UIDrawItem Fill(engine::Rect rect, engine::Color color) {
    engine::UIDrawItem item;
    item.rect = rect;
    item.color = color;
    return item;
}

const engine::UIDrawItem kPanel = Fill({100, 200, 600, 500}, {0.2f, 0.3f, 0.4f, 1.0f});
const engine::UIDrawItem kDim = Fill({0, 0, kW, kH}, {0, 0, 0, 170.0f / 255.0f});

TEST(FindDimTest, FindsTheLastBlackTranslucentFillOverTheWholeCanvas) {
    const struct {
        const char* name;
        std::vector<engine::UIDrawItem> items;
        // Index of the dim, or the number of items when there is none, which is why the one-item
        // rows expect 1.
        size_t dim;
    } cases[] = {
        {"none", {kPanel}, 1},
        {"one", {kPanel, kDim, kPanel}, 1},
        {"the last of two", {kDim, kPanel, kDim, kPanel}, 2},
        {"not the whole canvas", {Fill({0, 0, kW, kH - 1}, kDim.color)}, 1},
        {"coloured", {Fill({0, 0, kW, kH}, {0.1f, 0, 0, 0.5f})}, 1},
        {"opaque", {Fill({0, 0, kW, kH}, {0, 0, 0, 1})}, 1},
        {"clear", {Fill({0, 0, kW, kH}, {0, 0, 0, 0})}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindDim(c.items), c.dim);
    }
}

// A software renderer on a plain surface: no window or display needed.
class DimUnderTest : public ::testing::Test {
protected:
    DimUnderTest() {
        log.SetEchoToStderr(false);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        sprites = std::make_unique<SpriteTextures>(renderer, stats);
        texts = std::make_unique<TextCache>(renderer, log, stats);
        faces = std::make_unique<ButtonFaces>(renderer, stats);
        sprite = {.width = 2,
                  .height = 2,
                  .pixels = {0xFF2000FFu, 0x30FF60C0u, 0x0000FF40u, 0xFFFFFF00u},
                  .id = 1};
    }
    ~DimUnderTest() override {
        faces.reset();
        texts.reset();
        sprites.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Paints the world and items [0, end) and reads the pixels back; `occluded` leaves out
    // what later opaque fills cover, as the renderer does.
    std::vector<Uint32> Paint(WorldFrame world, const std::vector<engine::UIDrawItem>& items,
                              size_t end, bool occluded = false) {
        UIPaint paint{renderer, *sprites, *texts, layers, *faces, surface->w, surface->h, stats};
        const Covered covered = FindCovered(items, paint);
        if (occluded) {
            paint.covered = &covered;
            HideCovered(world, covered.fills);
        }
        PaintWorld(world, renderer, *sprites, stats);
        PaintUIItems(items, 0, end, paint);
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + surface->w * surface->h};
    }

    engine::Log log;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    RenderStats stats;
    std::unique_ptr<SpriteTextures> sprites;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<ButtonFaces> faces;
    LayerFlattener layers;
    engine::Sprite sprite;
};

// This can hold because blending is linear. The dim keeps 1 - 170/255 = 1/3 of each channel: 240
// at half alpha over 120 gives 180, dimmed to 60, and the darkened 80 over 40 also gives 60.
// Rounding at each blend explains the tolerance.
TEST_F(DimUnderTest, ADarkenedFrameIsTheFrameUnderTheDimButForRounding) {
    WorldFrame world;
    world.background = {40, 120, 200, 255};
    world.draws = {
        {.sprite = &sprite, .draw = {.dst = {10, 10, 200, 160}}},  // a sized copy
        {.sprite = &sprite, .draw = {.dst = {30, 200, 20, 20}, .tint = {200, 100, 50, 180}}},
        {.sprite = &sprite,
         .draw = {.dst = {60, 300, 120, 90}, .tileWidth = 30, .tileHeight = 30}},  // tiled
        {.sprite = &sprite,
         .draw = {.dst = {150, 220, 60, 60}},
         .plain = false,
         .angle = 30.0,
         .centre = {30, 30}},
    };
    engine::UIDrawItem picture = Fill({500, 900, 400, 300}, {1.0f, 0.8f, 0.6f, 0.9f});
    picture.sprite = &sprite;
    const std::vector<engine::UIDrawItem> items = {
        Fill({50, 100, 900, 400}, {0.9f, 0.5f, 0.2f, 0.5f}), picture, kDim};

    const std::vector<Uint32> dimmed = Paint(world, items, items.size());
    // Works on copies, since the undarkened world and items are painted once more at the end.
    WorldFrame darkWorld = world;
    std::vector<engine::UIDrawItem> darkItems = items;
    const size_t dim = FindDim(darkItems);
    ASSERT_EQ(dim, 2u);
    DarkenUnder(darkWorld, darkItems, dim);
    // Stops before the dim, whose effect is now in the colours; painting it too would darken
    // twice.
    const std::vector<Uint32> darkened = Paint(darkWorld, darkItems, dim);

    int worst = 0;
    for (size_t i = 0; i < dimmed.size(); ++i) {
        // Compares blue, green and red; alpha, in the top byte, is left out.
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>(dimmed[i] >> shift & 0xFF);
            const int b = static_cast<int>(darkened[i] >> shift & 0xFF);
            worst = std::max(worst, std::abs(a - b));
        }
    }
    EXPECT_LE(worst, 2) << "levels of 255 apart at worst";
    // Guards against an empty success: if the dim changed nothing, the comparison above would
    // prove little.
    EXPECT_NE(dimmed, Paint(world, items, dim)) << "the dim darkens something";
}

// A panel with a frame over a menu: the frame as a fill under a smaller one, the menu's pictures,
// buttons and fills under the panel, at fractions of a pixel as a small window maps them.
TEST_F(DimUnderTest, LeavingOutWhatOpaqueFillsHideLeavesTheFrameAsItWas) {
    WorldFrame world;
    world.background = {40, 120, 200, 255};
    world.draws = {{.sprite = &sprite, .draw = {.dst = {40, 100, 100, 80}}},
                   {.sprite = &sprite, .draw = {.dst = {0, 0, 270, 30}}}};
    engine::UIDrawItem picture = Fill({300, 700, 300, 250}, {1.0f, 1.0f, 1.0f, 1.0f});
    picture.sprite = &sprite;
    engine::UIDrawItem button = Fill({200.5f, 1000.3f, 470.2f, 105.1f}, {0.9f, 0.6f, 0.2f, 1.0f});
    button.kind = engine::UIDrawKind::Button;
    engine::UIDrawItem edgeButton = Fill({10, 150, 300, 120}, {0.2f, 0.6f, 0.9f, 1.0f});
    edgeButton.kind = engine::UIDrawKind::Button;
    const std::vector<engine::UIDrawItem> items = {
        Fill({0, 0, kW, kH}, {0.1f, 0.1f, 0.2f, 1.0f}),
        picture,
        button,
        edgeButton,
        Fill({400, 400, 300, 200}, {0.3f, 0.2f, 0.1f, 0.6f}),
        Fill({20.4f, 160.2f, 1040.5f, 1615.7f}, {0.98f, 0.84f, 0.43f, 1.0f}),
        Fill({26.3f, 166.6f, 1028.1f, 1603.9f}, {0.08f, 0.09f, 0.14f, 1.0f}),
        Fill({100, 900, 300, 300}, {0.5f, 0.5f, 0.5f, 1.0f}),
    };
    const std::vector<Uint32> whole = Paint(world, items, items.size());
    const uint64_t drawn = stats.drawCalls;
    const std::vector<Uint32> occluded = Paint(world, items, items.size(), true);
    EXPECT_EQ(whole, occluded);
    EXPECT_LT(stats.drawCalls - drawn, drawn) << "something was left out";
}

}  // namespace
}  // namespace frontend

#include "frontend/layer_flattener.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

engine::Sprite Picture(std::vector<uint32_t> pixels, uint32_t id) {
    engine::Sprite s;
    s.width = static_cast<int>(pixels.size());
    s.height = 1;
    s.pixels = std::move(pixels);
    s.id = id;
    return s;
}

TEST(LayerFlattenerTest, TheFlatPictureIsTheLayersBlendedInOrder) {
    // Opaque red under half-transparent blue, a transparent pixel under opaque green, and a
    // layer tinted to half its alpha.
    const engine::Sprite bottom = Picture({0xFF0000FFu, 0x00000000u, 0x808080FFu}, 1);
    const engine::Sprite top = Picture({0x0000FF80u, 0x00FF00FFu, 0xFFFFFFFFu}, 2);
    LayerFlattener flattener;
    const engine::Sprite* flat =
        flattener.Flatten({{&bottom, {255, 255, 255, 255}}, {&top, {255, 255, 255, 128}}});
    ASSERT_NE(flat, nullptr);
    ASSERT_EQ(flat->pixels.size(), 3u);
    // Blue at a quarter over red: mostly red, opaque.
    EXPECT_EQ(flat->pixels[0] & 0xFF, 0xFFu);
    EXPECT_NEAR((flat->pixels[0] >> 24) & 0xFF, 191, 1);
    EXPECT_NEAR((flat->pixels[0] >> 8) & 0xFF, 64, 1);
    // Over nothing, the green keeps its colour at half alpha.
    EXPECT_EQ(flat->pixels[1] >> 8, 0x00FF00u);
    EXPECT_NEAR(flat->pixels[1] & 0xFF, 128, 1);
    // White at half over grey: halfway.
    EXPECT_NEAR((flat->pixels[2] >> 24) & 0xFF, 192, 1);
}

TEST(LayerFlattenerTest, AStackIsFlattenedAgainOnlyWhenItChangesAndHasSettled) {
    const engine::Sprite a = Picture({0xFF0000FFu}, 11);
    const engine::Sprite b = Picture({0x00FF0080u}, 12);
    LayerFlattener flattener;
    const auto flatten = [&](Uint8 alpha) {
        return flattener.Flatten({{&a, {255, 255, 255, 255}}, {&b, {255, 255, 255, alpha}}});
    };
    const uint32_t first = flatten(255)->id;
    EXPECT_EQ(flatten(255)->id, first) << "unchanged: the same picture";
    // A tint that changes the next frame is animating: drawn layer by layer meanwhile.
    EXPECT_EQ(flatten(200), nullptr);
    for (uint64_t i = 0; i < LayerFlattener::kSettleDraws; ++i) flatten(200);
    const engine::Sprite* settled = flatten(200);
    ASSERT_NE(settled, nullptr);
    EXPECT_NE(settled->id, first);
    const engine::Sprite wide = Picture({0u, 0u}, 13);
    EXPECT_EQ(flattener.Flatten({{&a, {}}, {&wide, {}}}), nullptr) << "sizes differ";
}

}  // namespace
}  // namespace frontend

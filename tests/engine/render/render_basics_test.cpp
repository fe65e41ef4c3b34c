// The sprite library, the renderer's drawn size and the camera's mapping onto the canvas.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

// Holds the first reference across later adds. The address must stay the same, so code that keeps
// a sprite pointer sees the new picture, while the new id tells it apart from the old one.
TEST(SpriteLibraryTest, AddingANameAgainReplacesInPlaceWithAFreshId) {
    SpriteLibrary library;
    const Sprite& first = library.Add("coin", Sprite{.width = 8, .height = 8});
    const uint32_t firstId = first.id;
    library.Add("gem", Sprite{.width = 4, .height = 4});
    const Sprite& again = library.Add("coin", Sprite{.width = 16, .height = 16});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(first.width, 16);
    EXPECT_NE(first.id, firstId);
    EXPECT_NE(library.Find("gem")->id, first.id);
    EXPECT_EQ(library.Find("none"), nullptr);
    // Three adds but two names, as the second coin took the place of the first.
    EXPECT_EQ(library.Count(), 2u);
}

class RenderTest : public testing::SceneTest {};

TEST_F(RenderTest, RendererSizeComesFromTheSpriteOrTheSetSizeTimesTheWorldScale) {
    SpriteLibrary library;
    const Sprite& s = library.Add("door", Sprite{.width = 32, .height = 16, .pixelsPerUnit = 16});
    SceneObject& parent = scene->CreateObject("Parent");
    parent.SetLocalScale({2.0f, 1.0f});
    SceneObject& o = scene->CreateObject("Door", &parent);
    o.SetLocalScale({1.0f, -3.0f});
    SpriteRenderer& r = o.Add<SpriteRenderer>();
    r.sprite = &s;
    // 32 pixels at 16 per unit are 2 units, doubled by the parent to 4. The height is 1 unit times
    // 3, because the sign of the mirrored scale is dropped.
    EXPECT_EQ(r.WorldSize(), (Vec2{4.0f, 3.0f}));
    // A set size replaces the sprite's own but is still scaled: 0.5 * 2 = 1 and 0.5 * 3 = 1.5.
    r.size = {0.5f, 0.5f};
    EXPECT_EQ(r.WorldSize(), (Vec2{1.0f, 1.5f}));
}

TEST_F(RenderTest, CameraMapsItsViewOntoTheWholeCanvas) {
    SceneObject& o = scene->CreateObject("Main Camera");
    o.SetPosition({1.0f, 10.0f});
    Camera& camera = o.Add<Camera>();
    camera.halfHeight = 8.0f;
    const struct {
        Vec2 focus;
        Vec2 world;
        Vec2 canvas;
    } cases[] = {
        {{540.0f, 960.0f}, {1.0f, 10.0f}, {540.0f, 960.0f}},
        {{540.0f, 960.0f}, {1.0f + 4.5f, 18.0f}, {1080.0f, 1920.0f}},
        {{540.0f, 960.0f}, {1.0f - 4.5f, 2.0f}, {0.0f, 0.0f}},
        // Framed higher up: the object is drawn at the focus, the scale stays.
        {{540.0f, 1200.0f}, {1.0f, 10.0f}, {540.0f, 1200.0f}},
        {{540.0f, 1200.0f}, {1.0f - 4.5f, 10.0f - 10.0f}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        camera.focus = c.focus;
        const Vec2 canvas = camera.WorldToCanvas(c.world);
        EXPECT_NEAR(canvas.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(canvas.y, c.canvas.y, 1e-3f);
        const Vec2 back = camera.CanvasToWorld(c.canvas);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

}  // namespace
}  // namespace engine

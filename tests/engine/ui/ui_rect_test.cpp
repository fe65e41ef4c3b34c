/*
 * Checks how a UI rectangle is worked out from its anchors, pivot, position and size delta, and
 * how a width change leaves the pivot where it was. The fixture builds a canvas and hangs elements
 * below it, and the tests compare their world rectangles with fixed numbers. Those numbers assume
 * a canvas of 1080 by 1920 with the origin at the bottom left and y pointing up.
 */
#include "engine/ui/ui_rect.h"

#include <gtest/gtest.h>

#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

class UIRectTest : public testing::SceneTest {
protected:
    UIRect& Element(SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                    Vec2 sizeDelta) {
        UIRect& r = scene->CreateObject("Element", parent).Add<UIRect>();
        r.anchorMin = anchorMin;
        r.anchorMax = anchorMax;
        r.pivot = pivot;
        r.anchoredPosition = position;
        r.sizeDelta = sizeDelta;
        return r;
    }
    SceneObject& Root() {
        SceneObject& canvas = scene->CreateObject("Canvas");
        canvas.Add<Canvas>();
        return canvas;
    }
};

// On each axis the size is the anchor span plus sizeDelta, and the pivot sits at its own fraction
// of that span plus the position. With margins, the width is 1080 - 20 = 1060, the pivot lands at
// x = 540 and the left edge at 540 - 530 = 10.
TEST_F(UIRectTest, RectangleFollowsAnchorsPivotAndPosition) {
    // clang-format off
    const struct {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {150, 150},
         {890, 1730, 150, 150}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
         {10, 20, 1060, 1880}},
        {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 200},
         {0, 30, 1080, 200}},
    };
    // clang-format on
    SceneObject& canvas = Root();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Element(&canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta)
                      .WorldRect(),
                  c.expected);
    }
}

TEST_F(UIRectTest, ChildLaysOutInItsParentsRectangleThroughPlainObjects) {
    SceneObject& canvas = Root();
    UIRect& panel = Element(&canvas, {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300});
    SceneObject& group = scene->CreateObject("Group", &panel.Object());  // no rectangle of its own
    // Stretches over the panel's 400 by 300, not the canvas: 400 - 20 = 380 wide, starting at 100
    // + 10.
    UIRect& child = Element(&group, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    EXPECT_EQ(child.WorldRect(), (Rect{110, 210, 380, 280}));
}

// The pivot is the fixed point: with a right pivot it stays at x = 500, so the left edge becomes
// 500 - 100 = 400. A stretched rectangle still spans 400 between its anchors, so a width of 100
// needs a sizeDelta.x of -300.
TEST_F(UIRectTest, SetHorizontalSizeKeepsAnchorsAndThePivotsPlace) {
    const struct {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot;
        float left, width;  // after SetHorizontalSize(100), inside a parent [100, 500]
    } cases[] = {
        {"left pivot bar shrinks from the right", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, 100, 100},
        {"right pivot bar shrinks from the left", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, 400, 100},
        {"centred bar shrinks from both ends", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, 250, 100},
        {"stretched rect", {0, 0}, {1, 1}, {0.5f, 0.5f}, 250, 100},
        {"stretched rect, left pivot", {0, 0}, {1, 1}, {0, 0.5f}, 100, 100},
    };
    SceneObject& canvas = Root();
    UIRect& parent = Element(&canvas, {0, 0}, {0, 0}, {0, 0}, {100, 0}, {400, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as wide as the parent: 400 for the point-anchored bars, stretched for the rest.
        const bool stretched = c.anchorMin.x != c.anchorMax.x;
        UIRect& bar = Element(&parent.Object(), c.anchorMin, c.anchorMax, c.pivot, {0, 0},
                              {stretched ? 0.0f : 400.0f, 20});
        // Makes the bar start flush with its parent. It gives 0 while pivot and anchor coincide; a
        // left pivot on a centre anchor would need (0 - 0.5) * 400 = -200.
        if (!stretched) bar.anchoredPosition.x = (c.pivot.x - c.anchorMin.x) * 400.0f;
        ASSERT_FLOAT_EQ(bar.Width(), 400.0f);
        bar.SetHorizontalSize(100.0f);
        EXPECT_EQ(bar.anchorMin, c.anchorMin);
        EXPECT_EQ(bar.anchorMax, c.anchorMax);
        EXPECT_FLOAT_EQ(bar.WorldRect().x, c.left);
        EXPECT_FLOAT_EQ(bar.Width(), c.width);
    }
}

}  // namespace
}  // namespace engine

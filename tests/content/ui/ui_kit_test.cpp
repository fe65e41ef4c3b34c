#include "content/ui/ui_kit.h"

#include <gtest/gtest.h>

#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace content {
namespace {

class UiKitTest : public engine::testing::SceneTest {};

// The game sizes a bar by the widths of the bar, its border and its back alone (health grows
// with the maximum, experience with the level). At every width the bar must stay where it was
// built and grow to the right, the border must keep framing the back, and the fill must cover
// the bar.
TEST_F(UiKitTest, ABarGrowsToTheRightWithItsBorderRoundItsBack) {
    engine::SceneObject& canvas = scene->CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    constexpr float kExtra = 4.5f;
    const ui::Bar bar = ui::MakeBar(canvas, {"bar", "border", "back", "fill"}, 100.0f, 300.0f,
                                    150.0f, 36.0f, palette::kHealth, kExtra);
    for (const float width : {150.0f, 40.0f, 600.0f}) {
        SCOPED_TRACE(width);
        bar.bar->Get<engine::UIRect>()->SetHorizontalSize(width);
        bar.border->Get<engine::UIRect>()->SetHorizontalSize(width + kExtra);
        bar.back->Get<engine::UIRect>()->SetHorizontalSize(width);
        const engine::Rect whole = engine::LayoutRect(*bar.bar);
        const engine::Rect border = engine::LayoutRect(*bar.border);
        const engine::Rect back = engine::LayoutRect(*bar.back);
        const engine::Rect fill = engine::LayoutRect(*bar.fill);
        EXPECT_FLOAT_EQ(whole.x, 100.0f);
        EXPECT_FLOAT_EQ(whole.y, 300.0f);
        EXPECT_FLOAT_EQ(whole.width, width);
        for (const engine::Rect& r : {back, fill}) {
            EXPECT_FLOAT_EQ(r.x, whole.x);
            EXPECT_FLOAT_EQ(r.y, whole.y);
            EXPECT_FLOAT_EQ(r.width, whole.width);
            EXPECT_FLOAT_EQ(r.height, whole.height);
        }
        EXPECT_FLOAT_EQ(border.x, back.x - kExtra / 2.0f);
        EXPECT_FLOAT_EQ(border.y, back.y - kExtra / 2.0f);
        EXPECT_FLOAT_EQ(border.width, back.width + kExtra);
        EXPECT_FLOAT_EQ(border.height, back.height + kExtra);
    }
}

}  // namespace
}  // namespace content

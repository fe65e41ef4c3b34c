// The slider's value and the draw list the frontend renders.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

class UIWidgetsTest : public testing::SceneTest {};

TEST_F(UIWidgetsTest, SliderValueIsClampedToTheUnitRange) {
    UISlider& slider = scene->CreateObject("Health Bar").Add<UISlider>();
    // clang-format off
    const struct {
        float in, out;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {2.0f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    // clang-format on
    for (const auto& c : cases) {
        // One slider serves all rows, so order helps: it holds 1 before NaN goes in, and reading 0
        // shows that NaN is turned into 0, not ignored. A plain std::clamp would let NaN through,
        // as its comparisons are all false.
        slider.SetValue(c.in);
        EXPECT_FLOAT_EQ(slider.Value(), c.out) << "in: " << c.in;
    }
}

// Canvases are drawn from the lowest sorting order up, and within one canvas a parent comes before
// its children. "Top" is created first but has order 3, so its image comes last, after the HUD and
// the nested canvas with order 1.
TEST_F(UIWidgetsTest, DrawListFollowsCanvasOrderThenTreeOrder) {
    SceneObject& top = scene->CreateObject("Top");
    top.Add<Canvas>().sortingOrder = 3;
    SceneObject& hud = scene->CreateObject("HUD");
    hud.Add<Canvas>();

    SceneObject& bar = scene->CreateObject("Bar", &hud);
    bar.Add<UIRect>();
    bar.Add<UISlider>().SetValue(0.25f);
    SceneObject& label = scene->CreateObject("Label", &bar);
    UIText& text = label.Add<UIText>();
    text.text = "12";
    // Text without content and a disabled image add no items, which leaves four from six widgets.
    SceneObject& empty = scene->CreateObject("Empty", &hud);
    empty.Add<UIText>();
    SceneObject& hidden = scene->CreateObject("Hidden", &hud);
    hidden.Add<UIImage>().SetEnabled(false);
    SceneObject& nested = scene->CreateObject("Nested", &hud);
    nested.Add<Canvas>().sortingOrder = 1;
    nested.Add<UIImage>().color = Color::Rgb(255, 0, 0);
    SceneObject& pressable = scene->CreateObject("Pressable", &top);
    pressable.Add<UIImage>().color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    pressable.Add<UIButton>().interactable = false;

    const std::vector<UIDrawItem> items = CollectUI(*scene);
    // Stops the test here on a wrong count, since the checks below index up to 3.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, UIDrawKind::Slider);
    EXPECT_FLOAT_EQ(items[0].value, 0.25f);
    EXPECT_EQ(items[1].kind, UIDrawKind::Text);
    EXPECT_EQ(items[1].text, "12");
    EXPECT_EQ(items[2].kind, UIDrawKind::Image) << "the nested canvas sorts on its own order";
    EXPECT_EQ(items[2].color, Color::Rgb(255, 0, 0));
    // The nested object has no UIRect, so its image fills the whole canvas.
    EXPECT_EQ(items[2].rect, (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(items[3].kind, UIDrawKind::Image);
    // Takes the tint from a default button, so the check holds whatever that default is: the
    // image's alpha of 0.5 is multiplied by it.
    const Color disabled = UIButton{}.disabledColor;
    EXPECT_FLOAT_EQ(items[3].color.a, 0.5f * disabled.a) << "the button's state tints its image";
}

}  // namespace
}  // namespace engine

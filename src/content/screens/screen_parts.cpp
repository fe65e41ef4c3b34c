/*
 * Assembles the recurring pieces of a screen as thin wrappers over the ui kit and hands back
 * references, so callers can adjust what was built. The larger pieces rest on the smaller ones:
 * Panel paints itself with Decor, and Readout combines At, Decor and Label. Title reads the size
 * of the panel it is given, so the panel must be sized before its title is added.
 */
#include "content/screens/screen_parts.h"

#include <utility>

#include "content/screens/screens.h"
#include "content/ui/ui_kit.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"

namespace content::screens {

using engine::Color;
using engine::SceneObject;

SceneObject& At(SceneObject& parent, std::string name, float x, float y, float w, float h) {
    return ui::Place(parent, std::move(name), {0.0f, 0.0f}, {x, y}, {w, h});
}

engine::UIText& Label(SceneObject& o, std::string text, float size, Color color, bool bold,
                      engine::TextAlign align) {
    engine::UIText& t = ui::AddText(o, std::move(text), size, color, bold);
    t.alignment = align;
    return t;
}

engine::UIImage& Decor(SceneObject& o, Color color, const engine::Sprite* sprite) {
    engine::UIImage& image = ui::AddImage(o, color, sprite);
    image.blocksPointer = false;
    return image;
}

engine::UIImage& Backdrop(SceneObject& screen, Color color) { return ui::AddImage(screen, color); }

SceneObject& Panel(SceneObject& parent, std::string name, float w, float h, float lift) {
    SceneObject& frame = ui::Place(parent, std::move(name), {0.5f, 0.5f}, {0.0f, lift}, {w, h});
    Decor(frame, ui::kGold);
    // Gold covers the whole frame and the dark face is a child set 6 units in, so the gold left
    // uncovered is the border.
    Decor(ui::Fill(frame, "Face", 6.0f), kPanelFace);
    return frame;
}

engine::UIText& Title(SceneObject& panel, std::string text, float topMargin, float fontSize) {
    // The width is taken from the panel's own rectangle, which must therefore exist: a panel 960
    // wide gets a title 880 wide.
    SceneObject& o = ui::Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -topMargin},
                               {panel.Get<engine::UIRect>()->sizeDelta.x - 80.0f, 100.0f});
    return Label(o, std::move(text), fontSize, ui::kGold, true);
}

engine::UIButton& MenuButton(SceneObject& parent, std::string name, float x, float y, float w,
                             float h, std::string label, std::function<void()> onClick,
                             float fontSize) {
    SceneObject& o = At(parent, std::move(name), x, y, w, h);
    ui::AddImage(o, Color::White());
    engine::UIButton& button = ui::AddButton(o, std::move(label), fontSize, std::move(onClick));
    button.disabledColor = Color::Rgb(90, 80, 70);
    return button;
}

engine::UIText& Readout(SceneObject& parent, std::string name, const engine::Sprite* icon, float x,
                        float y, float w, float h, std::string textName, float fontSize) {
    SceneObject& slot = At(parent, std::move(name), x, y, w, h);
    // The icon is square, as tall as the slot but at most 80. A slot 300 x 60 gets a 60 icon and a
    // text 224 wide starting at 76; one 120 high gets an 80 icon and its text at 96.
    const float iconSize = h < 80.0f ? h : 80.0f;
    Decor(ui::Place(slot, "Icon", {0.0f, 0.5f}, {0.0f, 0.0f}, {iconSize, iconSize}), Color::White(),
          icon);
    SceneObject& text =
        At(slot, std::move(textName), iconSize + 16.0f, 0.0f, w - iconSize - 16.0f, h);
    return Label(text, "0", fontSize, ui::kText, true, engine::TextAlign::Left);
}

engine::UISlider& SliderBar(SceneObject& o, Color fillColor) {
    auto& slider = o.Add<engine::UISlider>();
    slider.fillColor = fillColor;
    slider.backgroundColor = kBarBack;
    return slider;
}

}  // namespace content::screens

namespace content::screens {

engine::SceneObject& ScreenObject(engine::SceneObject& canvas, const char* name, bool dimmed) {
    engine::SceneObject& screen = ui::Fill(canvas, name);
    Backdrop(screen, dimmed ? kDim : kBackdrop);
    screen.SetActive(false);
    return screen;
}

}  // namespace content::screens

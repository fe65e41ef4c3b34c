/*
 * Builds the game's interface out of small layers: layout helpers create a child object with a
 * rect in the parent's scene, and painting helpers add an image, text or button to an object that
 * already exists. The larger controls chain the two, creating the outer object first because the
 * inner ones are placed against its rect. Nothing is cached here; each call returns what it built
 * so that the caller can go on adjusting it.
 */
#include "content/ui/ui_kit.h"

#include <utility>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"

namespace content::ui {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

SceneObject& Place(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
    SceneObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
    auto& rect = o.Add<engine::UIRect>();
    // One point serves as both anchors and the pivot, so `offset` runs from that point of the
    // parent to the same point of the child, and sizeDelta is the plain size. With anchor {0.5, 1}
    // and offset {0, -40}, the child's top centre lies 40 below the parent's top edge.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return o;
}

SceneObject& At(SceneObject& parent, std::string name, float x, float y, float w, float h) {
    return Place(parent, std::move(name), {0.0f, 0.0f}, {x, y}, {w, h});
}

SceneObject& Fill(SceneObject& parent, std::string name, float inset) {
    SceneObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
    auto& rect = o.Add<engine::UIRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // With the anchors at opposite corners, sizeDelta is added to the parent's size. The inset
    // comes off both sides, hence the doubling: an inset of 5 in a parent 200 wide leaves 190.
    rect.sizeDelta = {-2.0f * inset, -2.0f * inset};
    return o;
}

engine::UIImage& Image(SceneObject& o, Color color, const engine::Sprite* sprite) {
    auto& image = o.Add<engine::UIImage>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

engine::UIImage& Decor(SceneObject& o, Color color, const engine::Sprite* sprite) {
    engine::UIImage& image = Image(o, color, sprite);
    image.blocksPointer = false;
    return image;
}

engine::UIImage& Icon(SceneObject& o, const engine::Sprite* sprite) {
    return Decor(o, palette::kNoTint, sprite);
}

engine::UIText& Label(SceneObject& o, std::string text, float size, Color color, bool bold,
                      engine::TextAlign align) {
    auto& t = o.Add<engine::UIText>();
    t.text = std::move(text);
    // Smaller requests are raised to the floor, not refused: 30 becomes 36.
    t.fontSize = size < kMinFont ? kMinFont : size;
    t.color = color;
    t.bold = bold;
    t.alignment = align;
    return t;
}

engine::UIText& Paragraph(engine::UIText& label) {
    label.paragraph = true;
    return label;
}

SceneObject& Frame(SceneObject& o, Color edge, Color face, float width) {
    Decor(o, edge);
    // Both layers are Decor, so a frame never stops a press. The face is inset inside `o`: a 600 x
    // 400 object with a width of 6 gets a 588 x 388 face.
    Decor(Fill(o, "Face", width), face);
    return o;
}

SceneObject& Panel(SceneObject& parent, std::string name, float w, float h, float lift) {
    // `lift` moves the centre, so LiftOntoPanelFloor has to be given the same `h`. On a 1920
    // canvas, h = 1000 gives 160 + 500 - 960 = -300, which puts the bottom edge at 160.
    SceneObject& panel = Place(parent, std::move(name), {0.5f, 0.5f}, {0.0f, lift}, {w, h});
    return Frame(panel, palette::kTrim, palette::kPanel, 6.0f);
}

engine::UIText& Title(SceneObject& panel, std::string text, float topMargin, float fontSize) {
    // The width is read from the panel's sizeDelta, so the panel needs a rect with a fixed size,
    // as Place gives; on a stretched rect sizeDelta is only the difference from its parent. A
    // panel 900 wide gets a title 820 wide, 40 clear on each side.
    SceneObject& o = Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -topMargin},
                           {panel.Get<engine::UIRect>()->sizeDelta.x - 80.0f, 100.0f});
    return Label(o, std::move(text), fontSize, palette::kTextGold, true);
}

engine::UIButton& Button(SceneObject& o, const ButtonStyle& style, std::function<void()> onClick,
                         const engine::Sprite* sprite, Color image) {
    // Image and not Decor: the button needs a picture that stops the press, and its state colours
    // tint this one.
    Image(o, image, sprite);
    auto& button = o.Add<engine::UIButton>();
    button.normalColor = style.normal;
    button.pressedColor = style.pressed;
    button.disabledColor = style.disabled;
    button.onClick = std::move(onClick);
    return button;
}

engine::UIButton& MenuButton(SceneObject& parent, std::string name, float x, float y, float w,
                             float h, std::string label, std::function<void()> onClick,
                             float fontSize, const ButtonStyle& style) {
    SceneObject& o = At(parent, std::move(name), x, y, w, h);
    engine::UIButton& button = Button(o, style, std::move(onClick));
    // The label colour is applied here because Button uses only the three state colours of the
    // style.
    Label(Fill(o, "Label"), std::move(label), fontSize, style.label, true);
    return button;
}

engine::UIButton& ChoiceButton(SceneObject& o, Color face, std::function<void()> onClick) {
    engine::UIButton& button = Button(o, kChoiceStyle, std::move(onClick));
    // The face is Decor so that presses reach the button's image beneath it. State colours tint
    // only that image, so a press recolours the 5-unit trim while the face keeps its colour.
    Decor(Fill(o, "Face", 5.0f), face);
    return button;
}

engine::UIText& Readout(SceneObject& parent, std::string name, const engine::Sprite* icon, float x,
                        float y, float w, float h, std::string textName, float fontSize) {
    SceneObject& slot = At(parent, std::move(name), x, y, w, h);
    // The icon is a square as tall as the slot, up to 80. For w = 300 and h = 120 it is 80, so the
    // text starts at 96 and is 204 wide; `w` must exceed the icon plus the 16 gap.
    const float iconSize = h < 80.0f ? h : 80.0f;
    Icon(Place(slot, "Icon", {0.0f, 0.5f}, {0.0f, 0.0f}, {iconSize, iconSize}), icon);
    SceneObject& text =
        At(slot, std::move(textName), iconSize + 16.0f, 0.0f, w - iconSize - 16.0f, h);
    return Label(text, "0", fontSize, palette::kText, true, engine::TextAlign::Left);
}

Bar MakeBar(SceneObject& parent, const BarNames& names, float x, float y, float w, float h,
            Color fill, float borderExtra) {
    Bar b;
    b.bar = &Place(parent, names.bar, {0.0f, 0.0f}, {x, y}, {w, h});
    // Moving the pivot from the bottom-left corner to the middle of the left edge would drop the
    // bar by half its height, so the offset is raised by h / 2. With y = 100 and h = 40 it becomes
    // 120, and the bottom edge stays at 100.
    b.bar->Get<engine::UIRect>()->pivot = {0.0f, 0.5f};
    b.bar->Get<engine::UIRect>()->anchoredPosition = {x, y + h / 2.0f};
    // An unnamed part is not created and its pointer in the result stays null, so callers must
    // check before using it.
    if (!names.border.empty()) {
        // Shifted left by half the extra to leave an even rim: an extra of 12 on a 300 x 40 bar
        // makes 312 x 52, showing 6 on every side.
        b.border = &Place(*b.bar, names.border, {0.0f, 0.5f}, {-borderExtra / 2.0f, 0.0f},
                          {w + borderExtra, h + borderExtra});
        Decor(*b.border, palette::kTrim);
    }
    if (!names.back.empty()) {
        b.back = &Place(*b.bar, names.back, {0.0f, 0.5f}, {0.0f, 0.0f}, {w, h});
        Decor(*b.back, palette::kBarBack);
    }
    // The fill is stretched, so it follows the bar's size by itself, unlike the border and back,
    // whose sizes are fixed above.
    b.fill = &Fill(*b.bar, names.fill);
    b.slider = &b.fill->Add<engine::UISlider>();
    b.slider->fillColor = fill;
    // A bar with a back of its own draws nothing behind its fill, so the game can size the back.
    b.slider->backgroundColor = b.back ? palette::kInvisible : palette::kBarBack;
    return b;
}

}  // namespace content::ui

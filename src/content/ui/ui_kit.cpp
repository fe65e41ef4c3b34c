#include "content/ui/ui_kit.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

namespace content::ui {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

SceneObject& Place(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
    SceneObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
    auto& rect = o.Add<engine::UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return o;
}

SceneObject& Fill(SceneObject& parent, std::string name, float inset) {
    SceneObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
    auto& rect = o.Add<engine::UIRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {-2.0f * inset, -2.0f * inset};
    return o;
}

engine::UIImage& AddImage(SceneObject& o, Color color, const engine::Sprite* sprite) {
    auto& image = o.Add<engine::UIImage>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

engine::UIText& AddText(SceneObject& o, std::string text, float fontSize, Color color, bool bold) {
    auto& t = o.Add<engine::UIText>();
    t.text = std::move(text);
    t.fontSize = fontSize < kMinFont ? kMinFont : fontSize;
    t.color = color;
    t.bold = bold;
    return t;
}

engine::UIButton& AddButton(SceneObject& o, std::string label, float fontSize,
                            std::function<void()> onClick) {
    auto& button = o.Add<engine::UIButton>();
    button.normalColor = kButton;
    button.pressedColor = kButtonPressed;
    button.onClick = std::move(onClick);
    AddText(Fill(o, "Label"), std::move(label), fontSize, kButtonText, true);
    return button;
}

}  // namespace content::ui

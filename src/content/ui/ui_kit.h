#pragma once
// Small builders for the canvas widgets every screen is made of. Positions and sizes are in
// 1080 x 1920 reference units, y up; `Place` anchors an element to a point of its parent.
#include <functional>
#include <string>

#include "engine/scene/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {
struct Sprite;
class UIButton;
class UIImage;
}  // namespace engine

namespace content::ui {

// The game's palette for screens.
inline constexpr engine::Color kPanel = engine::Color::Rgb(20, 22, 36, 235);
inline constexpr engine::Color kPanelEdge = engine::Color::Rgb(70, 78, 112);
inline constexpr engine::Color kGold = engine::Color::Rgb(250, 214, 110);
inline constexpr engine::Color kText = engine::Color::Rgb(232, 228, 240);
inline constexpr engine::Color kButton = engine::Color::Rgb(236, 146, 52);
inline constexpr engine::Color kButtonPressed = engine::Color::Rgb(190, 105, 30);
inline constexpr engine::Color kButtonText = engine::Color::Rgb(48, 26, 10);
inline constexpr float kMinFont = 36.0f;

// A child object with a rect anchored at `anchor` (fractions of the parent), its pivot there too.
engine::SceneObject& Place(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size);
// A child that fills its parent, inset by `inset` on every side.
engine::SceneObject& Fill(engine::SceneObject& parent, std::string name, float inset = 0.0f);

engine::UIImage& AddImage(engine::SceneObject& o, engine::Color color,
                          const engine::Sprite* sprite = nullptr);
engine::UIText& AddText(engine::SceneObject& o, std::string text, float fontSize,
                        engine::Color color = kText, bool bold = false);
// A button with its label (a child object "Label"); `onClick` runs on release over it.
engine::UIButton& AddButton(engine::SceneObject& o, std::string label, float fontSize,
                            std::function<void()> onClick);

}  // namespace content::ui

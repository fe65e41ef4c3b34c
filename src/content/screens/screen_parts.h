#pragma once
// The pieces the game's screens are made of, in one look: dark panels with a gold frame, gold
// titles, orange buttons, icon readouts and bars. Positions are in 1080 x 1920 reference units,
// y up; `At` places a child by its bottom-left corner inside its parent.
#include <functional>
#include <string>

#include "engine/scene/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"

namespace engine {
struct Sprite;
class UIButton;
class UIImage;
class UISlider;
}  // namespace engine

namespace content::screens {

inline constexpr engine::Color kDim = engine::Color::Rgb(0, 0, 0, 170);
inline constexpr engine::Color kBackdrop = engine::Color::Rgb(12, 11, 20);
inline constexpr engine::Color kPanelFace = engine::Color::Rgb(20, 22, 36);
inline constexpr engine::Color kInset = engine::Color::Rgb(34, 32, 54);
inline constexpr engine::Color kBarBack = engine::Color::Rgb(28, 24, 36);
inline constexpr float kTitleFont = 72.0f;
inline constexpr float kButtonFont = 48.0f;
inline constexpr float kReadoutFont = 52.0f;
// The strip at the bottom of the canvas where a banner advertisement may sit: nothing of the
// game's is placed below it.
inline constexpr float kAdStrip = 150.0f;

engine::SceneObject& At(engine::SceneObject& parent, std::string name, float x, float y, float w,
                        float h);
// A text on `o`; every size is at least the phone-legible minimum.
engine::UIText& Label(engine::SceneObject& o, std::string text, float size, engine::Color color,
                      bool bold = false, engine::TextAlign align = engine::TextAlign::Center);
// An image that only draws: presses go through it to the control beneath.
engine::UIImage& Decor(engine::SceneObject& o, engine::Color color,
                       const engine::Sprite* sprite = nullptr);
// A full-screen image on the screen object that takes every press its controls do not.
engine::UIImage& Backdrop(engine::SceneObject& screen, engine::Color color);
// A framed panel of the given size centred on its parent, moved up by `lift`; its children lay
// out in the panel's rectangle.
engine::SceneObject& Panel(engine::SceneObject& parent, std::string name, float w, float h,
                           float lift = 0.0f);
// The panel's title along its top edge.
engine::UIText& Title(engine::SceneObject& panel, std::string text, float topMargin = 40.0f,
                      float fontSize = kTitleFont);
// An orange menu button with a label; the button's object carries `name`.
engine::UIButton& MenuButton(engine::SceneObject& parent, std::string name, float x, float y,
                             float w, float h, std::string label, std::function<void()> onClick,
                             float fontSize = kButtonFont);
// An icon with a number beside it; the number's object is named `textName`.
engine::UIText& Readout(engine::SceneObject& parent, std::string name, const engine::Sprite* icon,
                        float x, float y, float w, float h, std::string textName,
                        float fontSize = kReadoutFont);
// A slider bar: the slider on an object named `name`, drawn over a dark back.
engine::UISlider& SliderBar(engine::SceneObject& o, engine::Color fillColor);

}  // namespace content::screens

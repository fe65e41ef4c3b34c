#pragma once
// The one kit every screen is built from, in the game's one look: dark panels in gold trim, gold
// titles, orange buttons, icon readouts and bars, all in the colours of content/art/palette.h.
// Positions and sizes are in 1080 x 1920 reference units, y up. `Place` anchors an element to a
// point of its parent, `At` places it by its bottom-left corner, `Fill` stretches it over its
// parent.
#include <functional>
#include <string>

#include "content/art/palette.h"
#include "engine/ads/ads_sdk.h"
#include "engine/scene/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {
struct Sprite;
class UIButton;
class UIImage;
class UISlider;
}  // namespace engine

namespace content::ui {

// The smallest text a phone held at arm's length still reads; no label is smaller.
inline constexpr float kMinFont = 36.0f;
inline constexpr float kTitleFont = 72.0f;
inline constexpr float kButtonFont = 48.0f;
inline constexpr float kReadoutFont = 52.0f;
// The strip at the bottom of the canvas where a banner advertisement may sit: nothing of the
// game's is placed below it.
inline constexpr float kAdStrip = engine::kBottomBannerRect.height;
// The run screen, from the bottom: the four move buttons just over the banner's strip (no banner
// shows during a run, but the strip stays the banner's); the hero drawn so high above them that
// the floor under his own, with its doors and chests, shows above the buttons (a fall from one
// floor to the next is 3.3 units, about 865 canvas units at the camera's closest); the first
// runs' banners above the hero's head, and the HUD band over everything.
inline constexpr float kMoveButtonsBottom = kAdStrip + 10.0f;
inline constexpr float kMoveButtonSize = 180.0f;
inline constexpr float kHeroLine = 1215.0f;
// The lowest a screen's panel reaches: its frame stays clear of the banner, with a gap.
inline constexpr float kPanelFloor = kAdStrip + 10.0f;
// The lift that stands a Panel `h` tall on kPanelFloor.
constexpr float LiftOntoPanelFloor(float h) {
    return kPanelFloor + h / 2.0f - engine::Canvas::kHeight / 2.0f;
}

// ---- Layout ----
// A child object with a rect anchored at `anchor` (fractions of the parent), its pivot there too.
engine::SceneObject& Place(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size);
// A child whose bottom-left corner sits at (x, y) of its parent.
engine::SceneObject& At(engine::SceneObject& parent, std::string name, float x, float y, float w,
                        float h);
// A child that fills its parent, inset by `inset` on every side.
engine::SceneObject& Fill(engine::SceneObject& parent, std::string name, float inset = 0.0f);

// ---- Pictures and texts ----
// An image that takes every press that reaches it: a screen's backdrop, a button's face.
engine::UIImage& Image(engine::SceneObject& o, engine::Color color,
                       const engine::Sprite* sprite = nullptr);
// An image that only draws: presses go through it to the control beneath.
engine::UIImage& Decor(engine::SceneObject& o, engine::Color color,
                       const engine::Sprite* sprite = nullptr);
// A sprite as drawn, that only draws.
engine::UIImage& Icon(engine::SceneObject& o, const engine::Sprite* sprite);
// A text on `o`; every size is at least kMinFont.
engine::UIText& Label(engine::SceneObject& o, std::string text, float size,
                      engine::Color color = palette::kText, bool bold = false,
                      engine::TextAlign align = engine::TextAlign::Center);
// Marks a label as a paragraph (a description, a page of the story): its lines break to fit the
// width of its box. Every other label is laid out to fit its box on the lines it is given.
engine::UIText& Paragraph(engine::UIText& label);

// ---- Frames and panels ----
// Paints `o` in `edge` and lays a child "Face" in `face` over it, `width` in from every side.
engine::SceneObject& Frame(engine::SceneObject& o, engine::Color edge, engine::Color face,
                           float width);
// A gold-trimmed panel of the given size centred on its parent, moved up by `lift`; its children
// lay out in the panel's rectangle.
engine::SceneObject& Panel(engine::SceneObject& parent, std::string name, float w, float h,
                           float lift = 0.0f);
// The panel's title along its top edge.
engine::UIText& Title(engine::SceneObject& panel, std::string text, float topMargin = 40.0f,
                      float fontSize = kTitleFont);

// ---- Buttons ----
// Every colour of a kind of button: its face by state, tinting the button's image, and its label.
struct ButtonStyle {
    engine::Color normal;
    engine::Color pressed;
    engine::Color disabled;
    engine::Color label;
};
inline constexpr ButtonStyle kMenuStyle{palette::kButton, palette::kButtonPressed,
                                        palette::kButtonDisabled, palette::kButtonText};
inline constexpr ButtonStyle kDangerStyle{palette::kDangerButton, palette::kDangerButtonPressed,
                                          palette::kButtonDisabled, palette::kTextBright};
inline constexpr ButtonStyle kLevelUpStyle{palette::kLevelUp, palette::kLevelUpPressed,
                                           palette::kButtonDisabled, palette::kLevelUpText};
// A choice: the face is a child, the button's own colour shows as the gold trim round it.
inline constexpr ButtonStyle kChoiceStyle{palette::kTrim, palette::kButtonPressed,
                                          palette::kButtonDisabled, palette::kTextBright};
// A slot in a row of choices that darkens under the finger.
inline constexpr ButtonStyle kSlotStyle{palette::kInset, palette::kInsetPressed,
                                        palette::kButtonDisabled, palette::kTextBright};
// A button that is its sprite, warming to orange under the finger.
inline constexpr ButtonStyle kIconStyle{palette::kNoTint, palette::kButtonPressed,
                                        palette::kButtonDisabled, palette::kTextBright};
// The move buttons of a run.
inline constexpr ButtonStyle kMoveStyle{palette::kNoTint, palette::kMovePressed,
                                        palette::kButtonDisabled, palette::kTextBright};

// Makes `o` a button of `style` over an image of `sprite` tinted `image`; `onClick` runs on
// release over it. The state colour tints the image, so a plain white image shows the style's
// hue and the game can fade the image without losing it.
engine::UIButton& Button(engine::SceneObject& o, const ButtonStyle& style,
                         std::function<void()> onClick, const engine::Sprite* sprite = nullptr,
                         engine::Color image = palette::kNoTint);
// A menu button with a label (a child object "Label") at (x, y) of its parent; the button's
// object carries `name`.
engine::UIButton& MenuButton(engine::SceneObject& parent, std::string name, float x, float y,
                             float w, float h, std::string label, std::function<void()> onClick,
                             float fontSize = kButtonFont, const ButtonStyle& style = kMenuStyle);
// A choice button on `o`: gold trim round a child "Face" in `face`.
engine::UIButton& ChoiceButton(engine::SceneObject& o, engine::Color face,
                               std::function<void()> onClick);

// ---- Readouts and bars ----
// An icon with a number beside it; the number's object is named `textName`.
engine::UIText& Readout(engine::SceneObject& parent, std::string name, const engine::Sprite* icon,
                        float x, float y, float w, float h, std::string textName,
                        float fontSize = kReadoutFont);

// The names of a bar's objects; a bar without a border or back leaves that name empty.
struct BarNames {
    std::string bar;
    std::string border;
    std::string back;
    std::string fill;  // the object of the slider, stretched over the bar
};
struct Bar {
    engine::SceneObject* bar = nullptr;
    engine::SceneObject* border = nullptr;
    engine::SceneObject* back = nullptr;
    engine::SceneObject* fill = nullptr;
    engine::UISlider* slider = nullptr;
};
// A bar whose bottom-left corner sits at (x, y) of its parent, pivoted on its left edge so that
// the game grows it to the right by its width alone; the border, `borderExtra` wider and
// taller, and the back are anchored there too and the game sizes them with it.
Bar MakeBar(engine::SceneObject& parent, const BarNames& names, float x, float y, float w, float h,
            engine::Color fill, float borderExtra = 0.0f);

}  // namespace content::ui

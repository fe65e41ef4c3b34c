#include "content/screens/character_screen.h"

// Layout, from the top of the 1080 x 1920 canvas down (bottom edges in canvas units):
//   1760  crystal, title, close button     1480  the six character buttons
//   1424  the chosen character's name      940  its large picture in a frame
//    760  health / jumps / blink          570  description
//    500  exp level                        430  experience bar and its text
//    300  level-up button and tokens       120  buy control (left) and select button (right)
// Nothing overlaps but the markers drawn inside their own button.

#include <array>
#include <string>
#include <utility>

#include "content/art/art.h"
#include "content/ui/ui_kit.h"
#include "engine/core/number_text.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/inhabitants/particles/particle_fade.h"
#include "game/progression/character_menu.h"
#include "game/progression/level_up_particle_ui_generator.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;

constexpr Color kBackdrop = Color::Rgb(12, 12, 22, 250);
constexpr Color kSlot = Color::Rgb(34, 36, 58);
constexpr Color kSlotFace = Color::Rgb(44, 40, 30);
constexpr Color kDarkButton = Color::Rgb(46, 40, 78);
constexpr Color kSlotPressed = Color::Rgb(24, 24, 40);
constexpr Color kTokenGreen = Color::Rgb(70, 200, 90);
constexpr Color kBarBack = Color::Rgb(20, 20, 32);
constexpr Color kBarFill = Color::Rgb(120, 220, 90);
constexpr Color kDimPortrait{1.0f, 1.0f, 1.0f, 0.45f};

// The six choice handlers, by character number − 1.
using Handler = void (game::CharacterMenu::*)();
struct CharacterButton {
    const char* buttonName;
    const char* headName;
    Handler choose;
    Handler buy;
};
constexpr std::array<CharacterButton, game::kCharacterCount> kButtons{{
    {"NormalCharacterButton", "normalHead", &game::CharacterMenu::NormalCharacterButton,
     &game::CharacterMenu::UnlockButton1},
    {"GreenCharacterButton", "greenHead", &game::CharacterMenu::GreenCharacterButton,
     &game::CharacterMenu::UnlockButton2},
    {"BlueCharacterButton", "blueHead", &game::CharacterMenu::BlueCharacterButton,
     &game::CharacterMenu::UnlockButton3},
    {"MerchantCharacterButton", "yellowHead", &game::CharacterMenu::MerchantCharacterButton,
     &game::CharacterMenu::UnlockButton4},
    {"RedCharacterButton", "redHead", &game::CharacterMenu::RedCharacterButton,
     &game::CharacterMenu::UnlockButton5},
    {"PurpleCharacterButton", "purpleHead", &game::CharacterMenu::PurpleCharacterButton,
     &game::CharacterMenu::UnlockButton6},
}};

std::string Numbered(const char* prefix, int n, const char* suffix = "") {
    return prefix + std::to_string(n) + suffix;
}

const engine::Sprite* Portrait(const Art& art, int character) {
    return art.Get(Numbered("hero", character, "_idle_0"));
}

// A child whose bottom-left corner sits at (x, y) of its parent.
SceneObject& At(SceneObject& parent, std::string name, float x, float y, float w, float h) {
    return ui::Place(parent, std::move(name), {0.0f, 0.0f}, {x, y}, {w, h});
}

engine::UIText& Label(SceneObject& o, std::string text, float size, Color color, bool bold,
                      TextAlign align = TextAlign::Center) {
    engine::UIText& t = ui::AddText(o, std::move(text), size, color, bold);
    t.alignment = align;
    return t;
}

// A decorative image that lets presses through to what lies beneath.
engine::UIImage& Decor(SceneObject& o, Color color, const engine::Sprite* sprite = nullptr) {
    engine::UIImage& image = ui::AddImage(o, color, sprite);
    image.blocksPointer = false;
    return image;
}

// A control with an image part and a button part: white image, the look from the button's
// colours, so the menu can dim the image without losing the hue.
engine::UIButton& Control(SceneObject& o, Color normal, Color pressed, std::function<void()> fn) {
    ui::AddImage(o, Color::White());
    auto& button = o.Add<engine::UIButton>();
    button.normalColor = normal;
    button.pressedColor = pressed;
    button.onClick = std::move(fn);
    return button;
}

// A gold-edged frame with a dark face.
SceneObject& Frame(SceneObject& parent, std::string name, float x, float y, float w, float h,
                   Color face = ui::kPanel) {
    SceneObject& frame = At(parent, std::move(name), x, y, w, h);
    Decor(frame, ui::kGold);
    Decor(ui::Fill(frame, "Face", 5.0f), face);
    return frame;
}

void BuildHeader(SceneObject& panel, game::CharacterMenu& menu, const Art& art,
                 std::function<void()> onClose, CharacterScreen& screen) {
    SceneObject& balance = At(panel, "CrystalBalance", 30.0f, 1760.0f, 230.0f, 110.0f);
    Decor(At(balance, "Icon", 0.0f, 27.0f, 56.0f, 56.0f), Color::White(), art.Get("ui_crystal"));
    menu.crystalText = &Label(At(balance, "crystalText", 66.0f, 0.0f, 164.0f, 110.0f), "", 48.0f,
                              ui::kText, true, TextAlign::Left);
    Label(At(panel, "Title", 270.0f, 1760.0f, 560.0f, 110.0f), "CHARACTERS", 64.0f, ui::kGold,
          true);
    SceneObject& close = At(panel, "CloseCharacterMenuButton", 920.0f, 1760.0f, 120.0f, 110.0f);
    Control(close, ui::kButton, ui::kButtonPressed, std::move(onClose));
    Label(ui::Fill(close, "Label"), "X", 64.0f, ui::kButtonText, true);
    screen.closeButton = &close;
    Decor(At(panel, "Accent", 40.0f, 1735.0f, 1000.0f, 6.0f), ui::kGold);
}

// One character's button: its portrait, its head (the bright, gold-framed portrait shown for
// the chosen character) and the level strip with its token marker.
void BuildCharacterButton(SceneObject& panel, game::CharacterMenu& menu, const Art& art, int n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const CharacterButton& entry = kButtons[i];
    SceneObject& button = At(panel, entry.buttonName, 30.0f + 174.0f * static_cast<float>(i),
                             1480.0f, 150.0f, 230.0f);
    Control(button, kSlot, kSlotPressed, [&menu, h = entry.choose] { (menu.*h)(); });
    Decor(At(button, "Portrait", 20.0f, 62.0f, 110.0f, 132.0f), kDimPortrait, Portrait(art, n));

    SceneObject& head = At(button, entry.headName, 0.0f, 52.0f, 150.0f, 178.0f);
    Decor(head, ui::kGold);
    Decor(ui::Fill(head, "Face", 5.0f), kSlotFace);
    Decor(ui::Place(head, "Portrait", {0.5f, 0.5f}, {}, {120.0f, 144.0f}), Color::White(),
          Portrait(art, n));
    menu.head[i] = &head;
    head.SetActive(n == 1);

    SceneObject& level =
        At(button, Numbered("char", n, "LevelIndicator"), 0.0f, 0.0f, 150.0f, 50.0f);
    Decor(level, Color::Rgb(24, 22, 36));
    Label(At(level, "Label", 4.0f, 0.0f, 50.0f, 50.0f), "LV", 36.0f, ui::kGold, true);
    menu.charLevelIndicator[i] = &level;
    menu.charLevelText[i] =
        &Label(At(level, Numbered("char", n, "LevelText"), 54.0f, 0.0f, 50.0f, 50.0f), "1", 36.0f,
               ui::kText, true, TextAlign::Left);
    SceneObject& token = At(level, Numbered("char", n, "LevelUpTokenAvailableIndicator"), 104.0f,
                            4.0f, 42.0f, 42.0f);
    Decor(token, kTokenGreen);
    Label(ui::Fill(token, "Label"), "+", 40.0f, Color::White(), true);
    menu.charLevelUpTokenAvailableIndicator[i] = &token;
    token.SetActive(false);
}

// The large pictures lie in a frame, one shown at a time; the sparks rise from its middle.
SceneObject& BuildHeroImages(SceneObject& panel, game::CharacterMenu& menu, const Art& art) {
    SceneObject& frame =
        Frame(panel, "HeroFrame", 330.0f, 940.0f, 420.0f, 480.0f, Color::Rgb(26, 26, 44));
    for (int n = 1; n <= game::kCharacterCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        SceneObject& image = At(frame, Numbered("hero", n, "Image"), 30.0f, 24.0f, 360.0f, 432.0f);
        Decor(image, Color::White(), Portrait(art, n));
        // The name goes with its picture, just above the frame.
        Label(ui::Place(image, "Name", {0.5f, 1.0f}, {0.0f, 78.0f}, {600.0f, 52.0f}),
              std::string(game::kCharacters[i].name), 48.0f, ui::kGold, true);
        menu.heroImage[i] = &image;
        image.SetActive(n == 1);
    }
    return frame;
}

engine::UIText& Stat(SceneObject& panel, const char* name, const char* label, const Art& art,
                     const char* icon, float x, const char* unit = nullptr) {
    SceneObject& box = Frame(panel, std::string(name) + "Box", x, 760.0f, 320.0f, 160.0f);
    Label(At(box, "Label", 10.0f, 100.0f, 300.0f, 50.0f), label, 36.0f, ui::kGold, true);
    Decor(At(box, "Icon", 40.0f, 22.0f, 64.0f, 64.0f), Color::White(), art.Get(icon));
    engine::UIText& value = Label(At(box, name, 116.0f, 14.0f, 140.0f, 80.0f), "", 56.0f, ui::kText,
                                  true, TextAlign::Left);
    if (unit) Label(At(box, "Unit", 256.0f, 14.0f, 50.0f, 80.0f), unit, 40.0f, ui::kText, false);
    return value;
}

void BuildStats(SceneObject& panel, game::CharacterMenu& menu, const Art& art) {
    menu.baseHealthText = &Stat(panel, "baseHealthText", "HEALTH", art, "ui_heart", 30.0f);
    menu.baseJumpCountText = &Stat(panel, "baseJumpCountText", "JUMPS", art, "ui_jump", 380.0f);
    menu.baseBlinkCooldownText =
        &Stat(panel, "baseBlinkCooldownText", "BLINK", art, "ui_blink_right", 730.0f, "s");
    menu.explanationText = &Label(At(panel, "explanationText", 40.0f, 570.0f, 1000.0f, 170.0f), "",
                                  36.0f, ui::kText, false);
}

void BuildExpBar(SceneObject& panel, game::CharacterMenu& menu) {
    menu.expLevelText = &Label(At(panel, "expLevelText", 290.0f, 500.0f, 500.0f, 56.0f), "", 40.0f,
                               ui::kGold, true);
    Label(At(panel, "ExpLabel", 215.0f, 430.0f, 180.0f, 56.0f), "EXP", 40.0f, ui::kText, true,
          TextAlign::Right);
    SceneObject& bar =
        At(panel, "expBar", 415.0f, 436.0f, game::CharacterMenu::kExpBarWidth, 44.0f);
    menu.expBar = bar.Get<engine::UIRect>();
    SceneObject& border = ui::Place(bar, "expBarBorder", {0.5f, 0.5f}, {},
                                    {game::CharacterMenu::kExpBarWidth + 4.5f, 48.5f});
    Decor(border, ui::kGold);
    menu.expBarBorder = border.Get<engine::UIRect>();
    SceneObject& back =
        ui::Place(bar, "expBarBG", {0.5f, 0.5f}, {}, {game::CharacterMenu::kExpBarWidth, 44.0f});
    Decor(back, kBarBack);
    menu.expBarBG = back.Get<engine::UIRect>();
    SceneObject& slider = ui::Fill(bar, "expBarSlider");
    auto& fill = slider.Add<engine::UISlider>();
    fill.backgroundColor = Color{0.0f, 0.0f, 0.0f, 0.0f};
    fill.fillColor = kBarFill;
    menu.expBarSlider = &fill;
    // The fill area of the slider, which draws the fill itself.
    menu.expBarFill = &ui::Fill(slider, "expBarFill");
    menu.expBarText = &Label(At(panel, "expBarText", 685.0f, 430.0f, 320.0f, 56.0f), "", 40.0f,
                             ui::kText, true, TextAlign::Left);
}

void BuildLevelUp(SceneObject& panel, game::CharacterMenu& menu) {
    SceneObject& button = At(panel, "levelUpButton", 80.0f, 300.0f, 440.0f, 100.0f);
    Control(button, kTokenGreen, Color::Rgb(40, 140, 60), [&menu] { menu.LevelUpButton(); });
    Label(ui::Fill(button, "Label"), "LEVEL UP", 48.0f, Color::Rgb(10, 40, 16), true);
    menu.levelUpButton = &button;
    menu.levelUpTokenText = &Label(At(panel, "levelUpTokenText", 560.0f, 300.0f, 440.0f, 100.0f),
                                   "", 44.0f, ui::kText, true);
}

void BuildBuyAndSelect(SceneObject& panel, game::CharacterMenu& menu, const Art& art,
                       std::function<void()> onSelect) {
    for (int n = 1; n <= game::kCharacterCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        SceneObject& buy = At(panel, Numbered("unlockButton", n), 80.0f, 120.0f, 440.0f, 130.0f);
        // The button's own colour shows as a gold edge around a dark face.
        Control(buy, ui::kGold, ui::kButtonPressed, [&menu, h = kButtons[i].buy] { (menu.*h)(); });
        Decor(ui::Fill(buy, "Face", 5.0f), kDarkButton);
        menu.unlockText[i] = &Label(At(buy, Numbered("unlockText", n), 16.0f, 0.0f, 210.0f, 130.0f),
                                    "UNLOCK", 44.0f, Color::White(), true);
        Decor(At(buy, "Crystal", 236.0f, 37.0f, 56.0f, 56.0f), Color::White(),
              art.Get("ui_crystal"));
        menu.unlockPriceText[i] =
            &Label(At(buy, Numbered("unlockPriceText", n), 300.0f, 0.0f, 130.0f, 130.0f),
                   engine::FormatNumber(game::kCharacters[i].price), 48.0f, Color::White(), true,
                   TextAlign::Left);
        menu.unlockButton[i] = &buy;
        buy.SetActive(false);
    }
    SceneObject& select = At(panel, "selectButton", 560.0f, 120.0f, 440.0f, 130.0f);
    Control(select, ui::kButton, ui::kButtonPressed, std::move(onSelect));
    Label(ui::Fill(select, "Label"), "SELECT", 52.0f, ui::kButtonText, true);
    menu.selectButton = &select;
}

// The sparks of a purchase or level-up, over the chosen character's picture.
void BuildSparks(SceneObject& frame, game::CharacterMenu& menu, const Art& art) {
    SceneObject& origin =
        ui::Place(frame, "levelUpParticleUIGenerator", {0.5f, 0.5f}, {}, {0.0f, 0.0f});
    auto& generator = origin.Add<game::LevelUpParticleUIGenerator>();
    const engine::Sprite* spark = art.Get("particle_spark");
    generator.levelUpParticleUI =
        engine::Template{"Level Up Particle UI", [spark](SceneObject& o) {
                             o.Add<engine::UIRect>().sizeDelta = {36.0f, 36.0f};
                             Decor(o, ui::kGold, spark);
                             o.Add<game::LevelUpParticleUIFadeOut>();
                         }};
    menu.levelUpParticleUIGenerator = &generator;
}

}  // namespace

CharacterScreen BuildCharacterScreen(SceneObject& parent, game::CharacterMenu& menu, const Art& art,
                                     std::function<void()> onClose) {
    CharacterScreen screen;
    SceneObject& panel = ui::Fill(parent, "CharacterPanel");
    ui::AddImage(panel, kBackdrop);  // takes every press the controls do not
    screen.panel = &panel;
    BuildHeader(panel, menu, art, onClose, screen);
    for (int n = 1; n <= game::kCharacterCount; ++n) BuildCharacterButton(panel, menu, art, n);
    SceneObject& heroFrame = BuildHeroImages(panel, menu, art);
    BuildStats(panel, menu, art);
    BuildExpBar(panel, menu);
    BuildLevelUp(panel, menu);
    BuildBuyAndSelect(panel, menu, art, onClose);
    BuildSparks(heroFrame, menu, art);
    return screen;
}

}  // namespace content

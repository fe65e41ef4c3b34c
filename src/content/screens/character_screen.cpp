/*
 * Builds the character menu's widgets and hands a CharacterMenu the pointers it needs to drive
 * them. BuildCharacterScreen lays a full-size panel, then runs one builder per section; each
 * places its objects at fixed canvas positions and stores pointers to them in the menu. Presses
 * travel the other way, through button callbacks that call the menu's member functions or the
 * caller's onClose. Widgets that exist once per character sit in arrays indexed by character
 * number minus one. The callbacks hold the menu by reference, so it must outlive the buttons.
 */
#include "content/screens/character_screen.h"

// Layout, from the top of the 1080 x 1920 canvas down (bottom edges in canvas units):
//   1760  crystal, title, close button     1480  the six character buttons
//   1424  the chosen character's name      940  its large picture in a frame
//    760  health / jumps / blink          570  description
//    500  exp level                        430  experience bar and its text
//    300  level-up button and tokens       165  buy control (left) and select button (right),
//                                               clear of the banner advertisement's strip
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

using engine::SceneObject;
using engine::TextAlign;
using ui::At;
using ui::Decor;
using ui::Icon;
using ui::Label;
using ui::MenuButton;

// The six choice handlers, by character number − 1.
using Handler = void (game::CharacterMenu::*)();
// What differs between the characters' buttons: two object names and two menu member functions,
// one run by a press in the character row and one by the buy control.
struct CharacterButton {
    const char* buttonName;
    const char* headName;
    Handler choose;
    Handler buy;
};
// The order is the character number: entry 0 goes with sprite "hero1_idle_0", game::kCharacters[0]
// and "unlockButton1". Reordering rows here alone would put one character's handlers behind
// another's portrait and price. The array's size comes from kCharacterCount, so a raised count
// without new rows would leave null names and handlers at the end.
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

// Joins the parts into an object or sprite name; Numbered("char", 4, "LevelText") gives
// "char4LevelText".
std::string Numbered(const char* prefix, int n, const char* suffix = "") {
    return prefix + std::to_string(n) + suffix;
}

// The first idle frame serves as the portrait at all sizes. Character numbers start at 1 here, not
// 0.
const engine::Sprite* Portrait(const Art& art, int character) {
    return art.Get(Numbered("hero", character, "_idle_0"));
}

// A gold-trimmed frame with a dark face at (x, y) of its parent.
SceneObject& Frame(SceneObject& parent, std::string name, float x, float y, float w, float h,
                   engine::Color face = palette::kPanel) {
    return ui::Frame(At(parent, std::move(name), x, y, w, h), palette::kTrim, face, 5.0f);
}

// Takes onClose by value and moves it into the close button, so the caller has to pass a copy if
// it needs the callback again.
void BuildHeader(SceneObject& panel, game::CharacterMenu& menu, const Art& art,
                 std::function<void()> onClose, CharacterScreen& screen) {
    // Wide enough for six digits, the most a balance shows (engine::FormatAmount).
    SceneObject& balance = At(panel, "CrystalBalance", 30.0f, 1760.0f, 255.0f, 110.0f);
    // Centred by height in the balance box: (110 - 56) / 2 = 27.
    Icon(At(balance, "Icon", 0.0f, 27.0f, 56.0f, 56.0f), art.Get("ui_crystal"));
    menu.crystalText = &Label(At(balance, "crystalText", 66.0f, 0.0f, 189.0f, 110.0f), "", 44.0f,
                              palette::kText, true, TextAlign::Left);
    // The balance box ends at 30 + 255 = 285, so the title can't start further left than that
    // without running into it.
    Label(At(panel, "Title", 290.0f, 1760.0f, 500.0f, 110.0f), "CHARACTERS", 64.0f,
          palette::kTextGold, true);
    screen.closeButton = &MenuButton(panel, "CloseCharacterMenuButton", 920.0f, 1760.0f, 120.0f,
                                     110.0f, "X", std::move(onClose), 64.0f)
                              .Object();
    Decor(At(panel, "Accent", 40.0f, 1735.0f, 1000.0f, 6.0f), palette::kTrim);
}

// One character's button: its portrait, its head (the bright, gold-framed portrait shown for
// the chosen character), the strip with its level ("LV 3", what the level-up raises) and the
// token marker at the portrait's corner.
void BuildCharacterButton(SceneObject& panel, game::CharacterMenu& menu, const Art& art, int n) {
    // n runs from 1 to kCharacterCount; 0 would wrap round to a huge index.
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const CharacterButton& entry = kButtons[i];
    // The step of 174 is the button's 150 plus a gap of 24. The sixth button starts at 30 + 174 *
    // 5 = 900 and ends at 1050, which leaves the same 30 margin on the right as on the left.
    SceneObject& button = At(panel, entry.buttonName, 30.0f + 174.0f * static_cast<float>(i),
                             1480.0f, 150.0f, 230.0f);
    // The member pointer is copied into the callback, while the menu is captured by reference.
    ui::Button(button, ui::kSlotStyle, [&menu, h = entry.choose] { (menu.*h)(); });
    // The dimmed portrait stays active whether or not the character is chosen. The head's frame
    // below spans this whole area, so switching the head alone changes the button's look.
    Decor(At(button, "Portrait", 20.0f, 62.0f, 110.0f, 132.0f), palette::kUnchosenPortrait,
          Portrait(art, n));

    SceneObject& head =
        Frame(button, entry.headName, 0.0f, 52.0f, 150.0f, 178.0f, palette::kChosenFace);
    Icon(ui::Place(head, "Portrait", {0.5f, 0.5f}, {}, {120.0f, 144.0f}), Portrait(art, n));
    menu.head[i] = &head;
    // The first character starts as the chosen one. BuildHeroImages starts with the same
    // character, and the two must agree or the row and the large picture would differ until the
    // menu updates them.
    head.SetActive(n == 1);

    // The strip is 50 high and the head's frame starts at 52, so the level stays visible under a
    // chosen character.
    SceneObject& level =
        At(button, Numbered("char", n, "LevelIndicator"), 0.0f, 0.0f, 150.0f, 50.0f);
    Decor(level, palette::kPanel);
    Label(At(level, "Label", 0.0f, 0.0f, 56.0f, 50.0f), "LV", 36.0f, palette::kTextGold, true,
          TextAlign::Right);
    menu.charLevelIndicator[i] = &level;
    menu.charLevelText[i] =
        &Label(At(level, Numbered("char", n, "LevelText"), 66.0f, 0.0f, 84.0f, 50.0f), "1", 36.0f,
               palette::kText, true, TextAlign::Left);
    // Added after the head because it lies over the head's corner: it spans 104 to 146 across and
    // 184 to 226 up, within the 150 x 230 button.
    SceneObject& token = At(button, Numbered("char", n, "LevelUpTokenAvailableIndicator"), 104.0f,
                            184.0f, 42.0f, 42.0f);
    Decor(token, palette::kLevelUp);
    Label(ui::Fill(token, "Label"), "+", 40.0f, palette::kTextBright, true);
    menu.charLevelUpTokenAvailableIndicator[i] = &token;
    token.SetActive(false);
}

// The large pictures lie in a frame, one shown at a time; the sparks rise from its middle.
SceneObject& BuildHeroImages(SceneObject& panel, game::CharacterMenu& menu, const Art& art) {
    // The margins centre a 360 x 432 picture: (420 - 360) / 2 = 30 and (480 - 432) / 2 = 24. The
    // small portraits in the row keep the same 5 to 6 proportion.
    SceneObject& frame =
        Frame(panel, "HeroFrame", 330.0f, 940.0f, 420.0f, 480.0f, palette::kPictureFace);
    for (int n = 1; n <= game::kCharacterCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        SceneObject& image = At(frame, Numbered("hero", n, "Image"), 30.0f, 24.0f, 360.0f, 432.0f);
        Icon(image, Portrait(art, n));
        // The name goes with its picture, just above the frame.
        Label(ui::Place(image, "Name", {0.5f, 1.0f}, {0.0f, 78.0f}, {600.0f, 52.0f}),
              std::string(game::kCharacters[i].name), 48.0f, palette::kTextGold, true);
        // The name is a child of the picture, so switching this one object shows or hides both.
        menu.heroImage[i] = &image;
        image.SetActive(n == 1);
    }
    return frame;
}

// Builds one stat box and returns its empty value text for the menu to fill. The text object is
// called `name` exactly and the box takes the suffix "Box", so a search by field name finds the
// text.
engine::UIText& Stat(SceneObject& panel, const char* name, const char* label, const Art& art,
                     const char* icon, float x, const char* unit = nullptr) {
    SceneObject& box = Frame(panel, std::string(name) + "Box", x, 760.0f, 320.0f, 160.0f);
    Label(At(box, "Label", 10.0f, 100.0f, 300.0f, 50.0f), label, 36.0f, palette::kTextGold, true);
    Icon(At(box, "Icon", 40.0f, 22.0f, 64.0f, 64.0f), art.Get(icon));
    engine::UIText& value = Label(At(box, name, 116.0f, 14.0f, 140.0f, 80.0f), "", 56.0f,
                                  palette::kText, true, TextAlign::Left);
    // A null unit means a plain count. Otherwise the unit starts at 256, just where the value's
    // 140-wide area ends (116 + 140).
    if (unit) Label(At(box, "Unit", 256.0f, 14.0f, 50.0f, 80.0f), unit, 40.0f);
    return value;
}

void BuildStats(SceneObject& panel, game::CharacterMenu& menu, const Art& art) {
    // Three boxes of 320 with gaps of 30 fill the width from 30 to 1050, hence the x values 30,
    // 380 and 730.
    menu.baseHealthText = &Stat(panel, "baseHealthText", "HEALTH", art, "ui_heart", 30.0f);
    menu.baseJumpCountText = &Stat(panel, "baseJumpCountText", "JUMPS", art, "ui_jump", 380.0f);
    menu.baseBlinkCooldownText =
        &Stat(panel, "baseBlinkCooldownText", "BLINK", art, "ui_blink_right", 730.0f, "s");
    menu.explanationText = &ui::Paragraph(
        Label(At(panel, "explanationText", 40.0f, 570.0f, 1000.0f, 170.0f), "", 36.0f));
}

void BuildExpBar(SceneObject& panel, game::CharacterMenu& menu) {
    menu.expLevelText = &Label(At(panel, "expLevelText", 290.0f, 500.0f, 500.0f, 56.0f), "", 40.0f,
                               palette::kTextGold, true);
    Label(At(panel, "ExpLabel", 215.0f, 430.0f, 180.0f, 56.0f), "EXP", 40.0f, palette::kText, true,
          TextAlign::Right);
    // The width and border size come from CharacterMenu, so the bar built here and the menu's own
    // use of those constants share one source.
    const ui::Bar bar = ui::MakeBar(panel, {"expBar", "expBarBorder", "expBarBG", "expBarSlider"},
                                    415.0f, 436.0f, game::CharacterMenu::kExpBarWidth, 44.0f,
                                    palette::kExp, game::CharacterMenu::kExpBarBorderExtra);
    menu.expBar = bar.bar->Get<engine::UIRect>();
    menu.expBarBorder = bar.border->Get<engine::UIRect>();
    menu.expBarBG = bar.back->Get<engine::UIRect>();
    menu.expBarSlider = bar.slider;
    // The fill area of the slider, which draws the fill itself.
    menu.expBarFill = &ui::Fill(*bar.fill, "expBarFill");
    // The bar starts at 415 and this text at 685, which leaves 270 for the bar and its right
    // border. Raising kExpBarWidth may mean moving the text.
    menu.expBarText = &Label(At(panel, "expBarText", 685.0f, 430.0f, 320.0f, 56.0f), "", 40.0f,
                             palette::kText, true, TextAlign::Left);
}

void BuildLevelUp(SceneObject& panel, game::CharacterMenu& menu) {
    menu.levelUpButton = &MenuButton(
                              panel, "levelUpButton", 80.0f, 300.0f, 440.0f, 100.0f, "LEVEL UP",
                              [&menu] { menu.LevelUpButton(); }, ui::kButtonFont, ui::kLevelUpStyle)
                              .Object();
    // Shares its left edge and width with the select button below, as the level-up button does
    // with the buy controls.
    menu.levelUpTokenText = &Label(At(panel, "levelUpTokenText", 560.0f, 300.0f, 440.0f, 100.0f),
                                   "", 44.0f, palette::kText, true);
}

void BuildBuyAndSelect(SceneObject& panel, game::CharacterMenu& menu, const Art& art,
                       std::function<void()> onSelect) {
    for (int n = 1; n <= game::kCharacterCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // The buy controls of all the characters lie on the same spot, so no more than one should
        // be active at a time.
        SceneObject& buy = At(panel, Numbered("unlockButton", n), 80.0f, 165.0f, 440.0f, 120.0f);
        ui::ChoiceButton(buy, palette::kCrystalFace, [&menu, h = kButtons[i].buy] { (menu.*h)(); });
        menu.unlockText[i] = &Label(At(buy, Numbered("unlockText", n), 10.0f, 0.0f, 236.0f, 120.0f),
                                    "UNLOCK", 44.0f, palette::kTextBright, true);
        Icon(At(buy, "Crystal", 250.0f, 32.0f, 56.0f, 56.0f), art.Get("ui_crystal"));
        // The price is formatted once, from the character table, when the screen is built.
        menu.unlockPriceText[i] =
            &Label(At(buy, Numbered("unlockPriceText", n), 314.0f, 0.0f, 116.0f, 120.0f),
                   engine::FormatNumber(game::kCharacters[i].price), 48.0f, palette::kTextBright,
                   true, TextAlign::Left);
        menu.unlockButton[i] = &buy;
        // All start hidden, the first character's included; the menu has to activate the one it
        // wants to offer.
        buy.SetActive(false);
    }
    menu.selectButton = &MenuButton(panel, "selectButton", 560.0f, 165.0f, 440.0f, 120.0f, "SELECT",
                                    std::move(onSelect), 52.0f)
                             .Object();
}

// The sparks of a purchase or level-up, over the chosen character's picture.
void BuildSparks(SceneObject& frame, game::CharacterMenu& menu, const Art& art) {
    // An empty rectangle of zero size at the frame's centre, which serves as the sparks' starting
    // point.
    SceneObject& origin =
        ui::Place(frame, "levelUpParticleUIGenerator", {0.5f, 0.5f}, {}, {0.0f, 0.0f});
    auto& generator = origin.Add<game::LevelUpParticleUIGenerator>();
    const engine::Sprite* spark = art.Get("particle_spark");
    // The function sets up one spark object from the template. It captures the sprite pointer by
    // value because it outlives this call, so the sprite must stay valid as long as sparks can be
    // made.
    generator.levelUpParticleUI =
        engine::Template{"Level Up Particle UI", [spark](SceneObject& o) {
                             o.Add<engine::UIRect>().sizeDelta = {36.0f, 36.0f};
                             Decor(o, palette::kTrim, spark);
                             o.Add<game::LevelUpParticleUIFadeOut>();
                         }};
    menu.levelUpParticleUIGenerator = &generator;
}

}  // namespace

// Call it once per menu: a second call would build another panel and point the menu's fields at
// the new widgets, leaving the first panel's out of its reach.
CharacterScreen BuildCharacterScreen(SceneObject& parent, game::CharacterMenu& menu, const Art& art,
                                     std::function<void()> onClose) {
    CharacterScreen screen;
    SceneObject& panel = ui::Fill(parent, "CharacterPanel");
    // Comes before the sections so that it lies behind their controls.
    ui::Image(panel, palette::kBackdrop);  // takes every press the controls do not
    screen.panel = &panel;
    // onClose is copied here, not moved, because BuildBuyAndSelect needs it too. Close and select
    // therefore run the same callback; the choice itself goes through the character buttons'
    // handlers.
    BuildHeader(panel, menu, art, onClose, screen);
    for (int n = 1; n <= game::kCharacterCount; ++n) BuildCharacterButton(panel, menu, art, n);
    // The frame is kept because BuildSparks attaches the generator to it, after the pictures are
    // in place.
    SceneObject& heroFrame = BuildHeroImages(panel, menu, art);
    BuildStats(panel, menu, art);
    BuildExpBar(panel, menu);
    BuildLevelUp(panel, menu);
    BuildBuyAndSelect(panel, menu, art, onClose);
    BuildSparks(heroFrame, menu, art);
    return screen;
}

}  // namespace content

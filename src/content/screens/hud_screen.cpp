// The run's head-up display and the four move buttons.
//
// gameUI, from the top: the score, coin, crystal and book readouts with the pause button; the
// health bar (it grows with the maximum health, from the left) and the blink bar with the
// shield bar under it; the row of ten jump slots over the decay bar, with the streak panel
// beside them; under those the floor the hero is in and the coin-gain text; below the HUD band
// the amulet's direction sign at the right edge and the first-run banners
// (first_run_banners.cpp), all above the highest the hero gets on the screen (ui::kHeroLine). The
// bars are built the way the refresh sizes them: each bar object is pivoted on its left edge, its
// border and back are children anchored there, and its fill stretches over it.
//
// gameButtons: the jump buttons on the outside where thumbs rest, the blink buttons inside them,
// just above the strip kept free for a banner advertisement, low enough that the floor below the
// hero's shows above them.
#include <array>
#include <string>

#include "content/art/art.h"
#include "content/screens/screens.h"
#include "content/ui/ui_kit.h"
#include "engine/render/animation_player.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/balances/currency_manager.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace content::screens {

namespace {

using engine::SceneObject;
using engine::TextAlign;
using game::UIManager;
using ui::At;
using ui::Decor;
using ui::Icon;
using ui::Label;
using ui::Readout;

constexpr float kTop = 1920.0f;
// The streak panel's left edge: right of the ten jump slots.
constexpr float kStreakLeft = 752.0f;
// The row under the jump slots' decay bar: the floor and the coins of a heart just taken.
constexpr float kNoticeRow = kTop - 454.0f;

void BuildTopBar(SceneObject& hud, UIManager& ui, const Art& art) {
    SceneObject& bar = At(hud, "Top Bar", 20.0f, kTop - 140.0f, 1040.0f, 120.0f);
    Decor(bar, palette::kHudStrip);
    Decor(ui::Place(bar, "Edge", {0.5f, 0.0f}, {0.0f, 0.0f}, {1040.0f, 4.0f}), palette::kTrim);
    // Four characters each (game::kHudAmountWidth), the widest "999M".
    constexpr float kFont = 46.0f;
    ui.hud->gameUIFloorText = &Readout(bar, "Score", art.Get("heart_0"), 14.0f, 32.0f, 220.0f,
                                       56.0f, "gameUIFloorText", kFont);
    ui.hud->gameUICoinText = &Readout(bar, "Coins", art.Get("ui_coin"), 236.0f, 32.0f, 220.0f,
                                      56.0f, "gameUICoinText", kFont);
    ui.hud->gameUICrystalText = &Readout(bar, "Crystal", art.Get("ui_crystal"), 458.0f, 32.0f,
                                         220.0f, 56.0f, "gameUICrystalText", kFont);
    ui.hud->gameUIBookText = &Readout(bar, "Books", art.Get("ui_book"), 680.0f, 32.0f, 220.0f,
                                      56.0f, "gameUIBookText", kFont);
    SceneObject& pause = At(bar, "PauseButton", 910.0f, 10.0f, 110.0f, 100.0f);
    ui::Button(pause, ui::kIconStyle, Call(ui, &UIManager::OpenPauseMenu), art.Get("ui_pause"));
}

void BuildBars(SceneObject& hud, UIManager& ui, const Art& art) {
    Icon(At(hud, "Health Icon", 28.0f, kTop - 222.0f, 56.0f, 56.0f), art.Get("ui_heart"));
    const ui::Bar health =
        ui::MakeBar(hud, {"healthBar", "healthBarBorder", "healthBarBG", "healthBarFill"}, 100.0f,
                    kTop - 212.0f, 150.0f, 36.0f, palette::kHealth, game::kBarBorderExtra);
    ui.hud->healthBar = health.bar;
    ui.hud->healthBarBorder = health.border;
    ui.hud->healthBarBG = health.back;
    ui.hud->healthBarFill = health.fill;
    ui.hud->healthBarSlider = health.slider;

    Icon(At(hud, "Blink Icon", 690.0f, kTop - 222.0f, 56.0f, 56.0f), art.Get("ui_blink_right"));
    const ui::Bar blink = ui::MakeBar(hud, {"blinkBar", "", "Blink Back", "blinkBarSlider"}, 760.0f,
                                      kTop - 208.0f, 280.0f, 28.0f, palette::kBlink);
    ui.hud->blinkBar = blink.bar;
    ui.hud->blinkBarSlider = blink.slider;

    SceneObject& shield = At(hud, "shieldOfDeflectionBar", 600.0f, kTop - 262.0f, 440.0f, 40.0f);
    Label(At(shield, "Label", 0.0f, 0.0f, 170.0f, 40.0f), "SHIELD", 36.0f, palette::kShield, true,
          engine::TextAlign::Left);
    const ui::Bar shieldBar =
        ui::MakeBar(shield, {"Shield Bar", "", "Shield Back", "shieldOfDeflectionSlider"}, 180.0f,
                    10.0f, 260.0f, 20.0f, palette::kShield);
    ui.hud->shieldOfDeflectionBar = &shield;
    ui.hud->shieldOfDeflectionSlider = shieldBar.slider;
    shield.SetActive(false);
}

void BuildJumpSlots(SceneObject& hud, UIManager& ui, const Art& art) {
    SceneObject& slots = At(hud, "Jump Slots", 28.0f, kTop - 350.0f, 712.0f, 64.0f);
    for (int i = 1; i <= game::kJumpSlotCount; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        const std::string n = std::to_string(i);
        const float x = 72.0f * static_cast<float>(index);
        // The refresh paints each slot by the jumps held; none shows before it.
        const engine::Color clear = palette::kInvisible;
        ui.hud->border[index] = &Decor(At(slots, "border" + n, x, 0.0f, 64.0f, 64.0f), clear);
        ui.hud->jumpOrbBlack[index] =
            &Decor(At(slots, "jumpOrb" + n + "Black", x + 6.0f, 6.0f, 52.0f, 52.0f), clear,
                   art.Get("ui_jump"));
        ui.hud->fill[index] =
            &Decor(At(slots, "fill" + n, x + 6.0f, 6.0f, 52.0f, 52.0f), clear, art.Get("ui_jump"));
        ui.hud->jumpOrb[index] = &Decor(At(slots, "jumpOrb" + n, x + 6.0f, 6.0f, 52.0f, 52.0f),
                                        clear, art.Get("ui_jump"));
        ui.hud->permenantSlot[index] =
            &Decor(At(slots, "permenantSlot" + n, x + 8.0f, -14.0f, 48.0f, 8.0f), clear);
    }
    const ui::Bar decay = ui::MakeBar(hud, {"jumpBar", "", "Jump Decay Back", "jumpBarSlider"},
                                      28.0f, kTop - 386.0f, 712.0f, 8.0f, palette::kJumpDecay);
    ui.hud->jumpBar = decay.bar;
    ui.hud->jumpBarSlider = decay.slider;
}

HudScreen BuildAmuletSign(SceneObject& hud, const Art& art) {
    HudScreen screen;
    // Under the streak panel at the right edge, over the tower's wall rather than its rooms.
    SceneObject& glow = At(hud, "amuletOfTrueSightSignGlow", 920.0f, kTop - 530.0f, 130.0f, 130.0f);
    Decor(glow, palette::kAmuletGlow, art.Get("glow"));
    SceneObject& sign =
        ui::Place(glow, "amuletOfTrueSightSign", {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f});
    screen.amuletOfTrueSightSign = &Icon(sign, art.Get("sign_left"));
    screen.amuletOfTrueSightSignGlow = &glow;
    glow.SetActive(false);
    return screen;
}

// "Gain Coin": the coin-gain text shows, then fades out.
void AddGainCoinAnimation(SceneObject& text, engine::UIText& label) {
    auto& animation = text.Add<engine::AnimationPlayer>();
    engine::AnimationState state{"Gain Coin", {{nullptr, 1.2f}}, false, {}, {}};
    const std::array<std::pair<float, float>, 5> fade{
        {{0.0f, 1.0f}, {0.8f, 0.7f}, {0.9f, 0.45f}, {1.0f, 0.2f}, {1.1f, 0.0f}}};
    for (const auto& [time, alpha] : fade) {
        state.events.push_back({time, [&label, a = alpha] { label.color.a = a; }});
    }
    animation.AddState(std::move(state));
}

void BuildRunNotices(SceneObject& hud, UIManager& ui, const Art& art) {
    // The floor the hero is in, at the left under the jump slots: in the HUD band's lowest row,
    // above the first runs' banners and the hero.
    ui.hud->gameUIDepthText = &Label(At(hud, "gameUIDepthText", 28.0f, kNoticeRow, 300.0f, 66.0f),
                                     "FLOOR 1", 40.0f, palette::kTextBright, true, TextAlign::Left);

    SceneObject& gain = At(hud, "gainCoinText", 340.0f, kNoticeRow, 400.0f, 66.0f);
    ui.hud->gainCoinText = &Label(gain, "", 60.0f, palette::kTextGold, true);
    ui.hud->gainCoinText->color.a = 0.0f;
    AddGainCoinAnimation(gain, *ui.hud->gainCoinText);

    // In the HUD band beside the jump slots, clear of the tower the hero moves in: a streak
    // comes with every heart, and the room above the hero is where it jumps. The word and the
    // heart on top; the bar that runs out and the count below.
    SceneObject& streak = At(hud, "streakMenu", kStreakLeft, kTop - 386.0f, 288.0f, 112.0f);
    ui::Frame(streak, palette::kTrim, palette::kStreakFace, 4.0f);
    Label(At(streak, "Label", 14.0f, 60.0f, 172.0f, 44.0f), "STREAK", 36.0f, palette::kTextGold,
          true, engine::TextAlign::Left);
    Icon(At(streak, "Icon", 224.0f, 56.0f, 50.0f, 50.0f), art.Get("heart_0"));
    // Room for "99+", what a damaged count shows.
    ui.hud->streakCountText = &Label(At(streak, "streakCountText", 150.0f, 4.0f, 130.0f, 54.0f),
                                     "1", 52.0f, palette::kTextBright, true);
    SceneObject& back = At(streak, "streakBarBG", 14.0f, 24.0f, game::kStreakBarFullWidth, 16.0f);
    Decor(back, palette::kBarBack);
    SceneObject& fill = ui::Place(back, "streakBarFill", {0.0f, 0.5f}, {0.0f, 0.0f},
                                  {game::kStreakBarFullWidth, 16.0f});
    Decor(fill, palette::kTrim);
    ui.hud->streakBarBG = &back;
    ui.hud->streakBarFill = &fill;
    ui.streakMenu = &streak;
    streak.SetActive(false);
}

}  // namespace

HudScreen BuildHud(SceneObject& canvas, UIManager& ui, const Art& art) {
    SceneObject& hud = ui::Fill(canvas, "gameUI");
    hud.SetActive(false);
    ui.gameUI = &hud;
    BuildTopBar(hud, ui, art);
    BuildBars(hud, ui, art);
    BuildJumpSlots(hud, ui, art);
    HudScreen screen = BuildAmuletSign(hud, art);
    BuildRunNotices(hud, ui, art);
    screen.firstRunBanners = BuildFirstRunBanners(hud, art);
    return screen;
}

void BuildMoveButtons(SceneObject& canvas, UIManager& ui, const Art& art) {
    SceneObject& buttons = ui::Fill(canvas, "gameButtons");
    buttons.SetActive(false);
    ui.gameButtons = &buttons;
    using HudImage = engine::Required<engine::UIImage*> game::HudView::*;
    struct MoveButton {
        const char* name;
        const char* icon;
        float x;
        void (UIManager::*handler)();
        HudImage image;  // the blink buttons' recoloured icon
        HudImage glow;
        const char* imageName;
        const char* glowName;
    };
    const std::array<MoveButton, 4> table{{
        {"LeftJumpButton", "ui_jump_left", 150.0f, &UIManager::LeftJumpButtonDown, nullptr, nullptr,
         "Icon", ""},
        {"LeftBlinkButton", "ui_blink_left", 400.0f, &UIManager::LeftBlinkButtonDown,
         &game::HudView::leftBlinkImage, &game::HudView::leftBlinkBlurImage, "leftBlinkImage",
         "leftBlinkBlurImage"},
        {"RightBlinkButton", "ui_blink_right", 680.0f, &UIManager::RightBlinkButtonDown,
         &game::HudView::rightBlinkImage, &game::HudView::rightBlinkBlurImage, "rightBlinkImage",
         "rightBlinkBlurImage"},
        {"RightJumpButton", "ui_jump_right", 930.0f, &UIManager::RightJumpButtonDown, nullptr,
         nullptr, "Icon", ""},
    }};
    for (const MoveButton& b : table) {
        constexpr float kSize = ui::kMoveButtonSize;
        SceneObject& o =
            At(buttons, b.name, b.x - kSize / 2.0f, ui::kMoveButtonsBottom, kSize, kSize);
        ui::Button(o, ui::kMoveStyle, Call(ui, b.handler), nullptr, palette::kMovePlate)
            .fireOnPress = true;
        if (b.glow) {
            ui.hud->*b.glow = &Decor(ui::Place(o, b.glowName, {0.5f, 0.5f}, {0.0f, 0.0f},
                                               {kSize + 20.0f, kSize + 20.0f}),
                                     palette::kBlinkGlow, art.Get("glow"));
        }
        engine::UIImage& icon =
            Icon(ui::Place(o, b.imageName, {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f}),
                 art.Get(b.icon));
        if (b.image) ui.hud->*b.image = &icon;
    }
}

}  // namespace content::screens

#include "game/shell/hud_view.h"

// A bar's width is the horizontal size of its object's rectangle, keeping its anchors.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <source_location>
#include <string>

#include "engine/core/number_text.h"
#include "engine/render/animation_player.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/balances/currency_manager.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/widgets.h"

namespace game {

namespace {

using engine::FormatAmount;
using engine::FormatLevel;
using engine::FormatNumber;

// Every widget here is a required reference: an unset one fails loudly at the caller's line.
using Where = std::source_location;

void SetWidth(engine::SceneObject* object, float width, Where where = Where::current()) {
    if (!WidgetWired(object != nullptr, where)) return;
    auto* rect = object->Get<engine::UIRect>();
    if (WidgetWired(rect != nullptr, where)) rect->SetHorizontalSize(width);
}

void SetValue(engine::UISlider* slider, float value, Where where = Where::current()) {
    if (WidgetWired(slider != nullptr, where)) slider->SetValue(value);
}

void SetColor(engine::UIImage* image, engine::Color color, Where where = Where::current()) {
    if (WidgetWired(image != nullptr, where)) image->color = color;
}

bool Shown(const engine::SceneObject* object, Where where = Where::current()) {
    return WidgetWired(object != nullptr, where) && object->ActiveInHierarchy();
}

// The largest integer not above the value, as the pause menu shows health.
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

constexpr const char* kGainCoinState = "Gain Coin";

constexpr engine::Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kSlotBorder{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kBlinkReady{1.0f, 1.0f, 1.0f, 0.4f};
constexpr engine::Color kBlinkCooling{0.4f, 0.4f, 0.4f, 0.4f};

}  // namespace

void HudView::PhysicsTick(float) {
    UpdateExpBar();
    UpdateHealthBar();
    UpdateJumpBar();
    UpdateBlinkBar();
    UpdateShieldOfDeflectionBar();
    UpdateStreakBar();
    UpdateBlinkButtons();
    UpdateTexts();
    UpdateDepthText();
}

void HudView::UpdateExpBar() {
    if (!Shown(expBar)) return;
    expBarWidth = kExpBarWidth;
    SetWidth(expBar, expBarWidth);
    SetWidth(expBarBorder, expBarWidth + kBarBorderExtra);
    SetWidth(expBarBG, expBarWidth);
    REQUIRE_REF(characterMenuLogic);
    REQUIRE_REF(characterStats);
    const int n = characterMenuLogic->selectedCharacter;
    if (!CharacterStats::IsCharacter(n)) return;
    SetValue(expBarSlider, characterStats->ExpBarFill(n));
    SetText(levelIndicatorText, FormatLevel(characterStats->UpgradedLevel(n)));
    Show(levelUpTokenAvailableIndicator, characterStats->LevelUpToken(n) > 0);
}

void HudView::UpdateHealthBar() {
    if (!Shown(healthBar)) return;
    REQUIRE_REF(playerStats);
    healthBarWidth = playerStats->maxHealth * healthBarUIScaler;
    SetWidth(healthBar, healthBarWidth);
    SetWidth(healthBarBorder, healthBarWidth + kBarBorderExtra);
    SetWidth(healthBarBG, healthBarWidth);
    SetValue(healthBarSlider, playerStats->health / playerStats->maxHealth);
}

void HudView::UpdateJumpBar() {
    for (const auto* row : {&border, &fill, &jumpOrb, &jumpOrbBlack, &permenantSlot}) {
        for (engine::UIImage* image : *row) SetColor(image, kTransparent);
    }
    REQUIRE_REF(playerStats);
    const PlayerStats& s = *playerStats;
    for (int i = 1; i <= kJumpSlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i - 1);
        if (i <= s.maxJumpCount) SetColor(border[slot], kSlotBorder);
        if (i <= s.jumpCount) SetColor(fill[slot], engine::Color::White());
        if (i <= s.initialJumpCount) SetColor(permenantSlot[slot], engine::Color::White());
    }
    if (Shown(jumpBar)) SetValue(jumpBarSlider, s.decreaseJumpCountTimer / s.decreaseJumpCountTime);
}

void HudView::UpdateBlinkBar() {
    if (!Shown(blinkBar)) return;
    REQUIRE_REF(playerStats);
    SetValue(blinkBarSlider, 1.0f - playerStats->blinkCooldownTimer / playerStats->blinkCooldown);
}

void HudView::UpdateShieldOfDeflectionBar() {
    REQUIRE_REF(shieldOfDeflectionBadge);
    Show(shieldOfDeflectionBar, shieldOfDeflectionBadge->equipped);
    if (!Shown(shieldOfDeflectionBar)) return;
    REQUIRE_REF(shieldOfDeflectionObject);
    const ShieldOfDeflectionObject& shield = *shieldOfDeflectionObject;
    SetValue(shieldOfDeflectionSlider, 1.0f - shield.timer / shield.cooldown);
}

void HudView::UpdateStreakBar() {
    REQUIRE_REF(playerStats);
    const PlayerStats& s = *playerStats;
    // A streak time of 0 would give no width at all rather than a division by zero.
    streakBarFillWidth =
        s.streakTime > 0.0f ? s.streakTimer * kStreakBarFullWidth / s.streakTime : 0.0f;
    SetWidth(streakBarFill, streakBarFillWidth);
}

void HudView::UpdateBlinkButtons() {
    REQUIRE_REF(playerStats);
    const bool ready = playerStats->blinkCooldownTimer == 0.0f;
    SetColor(leftBlinkImage, ready ? kBlinkReady : kBlinkCooling);
    SetColor(rightBlinkImage, ready ? kBlinkReady : kBlinkCooling);
    REQUIRE_REF(leftBlinkBlurImage);
    REQUIRE_REF(rightBlinkBlurImage);
    leftBlinkBlurImage->SetEnabled(ready);
    rightBlinkBlurImage->SetEnabled(ready);
}

void HudView::UpdateTexts() {
    REQUIRE_REF(playerStats);
    const PlayerStats& s = *playerStats;
    SetText(endGameMenuFloorText, "SCORE: " + FormatAmount(s.score));
    SetText(endGameMenuCoinText, FormatAmount(s.coin));
    SetText(gameUICoinText, FormatAmount(s.coin, kHudAmountWidth));
    SetText(pauseMenuCoinText, FormatAmount(s.coin));
    SetText(endGameMenuCrystalText, FormatAmount(s.crystal));
    SetText(gameUICrystalText, FormatAmount(s.crystal, kHudAmountWidth));
    SetText(pauseMenuCrystalText, FormatAmount(s.crystal));
    SetText(endGameMenuBookText, FormatAmount(s.book));
    SetText(gameUIBookText, FormatAmount(s.book, kHudAmountWidth));
    SetText(gameUIFloorText, FormatAmount(s.score, kHudAmountWidth));
    SetText(streakCountText, FormatLevel(s.streakCount));
    SetText(pauseMenuHealthText,
            FormatNumber(FloorToInt(s.health)) + " / " + FormatNumber(FloorToInt(s.maxHealth)));
    SetText(pauseMenuJumpText, FormatLevel(s.jumpCount));
    SetText(pauseMenuBlinkText, FormatNumber(s.blinkCooldown) + " s");
    SetText(pauseMenuFloorText, "Floor: " + FormatAmount(s.score));
}

// The word the end-of-run menu gives the floor reached, so that the two read alike. Over the
// tower's top the hero is about to enter floor 1.
void HudView::UpdateDepthText() {
    REQUIRE_REF(playerControl);
    const int floor = std::max(1, FloorAtHeight(playerControl->Object().Position().y));
    SetText(gameUIDepthText, "FLOOR " + FormatAmount(floor, kHudAmountWidth));
}

void HudView::CurrencyTextsUpdate() {
    REQUIRE_REF(currencyManager);
    SetText(mainMenuEnergyText, FormatAmount(currencyManager->energy) + " / 20");
    SetText(mainMenuCoinText, FormatAmount(currencyManager->coins));
    SetText(mainMenuCrystalText, FormatAmount(currencyManager->crystal));
    SetText(storyMenuBookCountText, FormatAmount(currencyManager->book));
}

// The text carries the animation that lifts and fades it.
void HudView::UpdateGainCoinText(int coinAmount) {
    SetText(gainCoinText, "+" + FormatAmount(coinAmount));
    REQUIRE_REF(gainCoinText);
    if (auto* animation = gainCoinText->Object().Require<engine::AnimationPlayer>())
        animation->Play(kGainCoinState);
}

void HudView::ShowHighScore(int score) {
    SetText(mainMenuHighScoreText, "HIGH SCORE: " + FormatAmount(score));
}

}  // namespace game

#pragma once
// The one palette of the game. Sprites pick their pixel colours here, so stone, light, ice,
// slime, gold and fire read the same everywhere; materials come as ramps of shades, darkest
// first. Screens and the tints laid over sprites pick theirs here too, each named for the part
// it colours, so one panel, one gold and one button look run through every screen. Colours the
// game's rules set at run time (the jump slots, the stones of life, prices out of reach) belong
// to those rules, not to this file.
#include <array>

#include "content/art/pixel_canvas.h"
#include "engine/scene/math.h"

namespace content::palette {

// ---- Sprite pixels ----

using Ramp3 = std::array<Rgba, 3>;
using Ramp4 = std::array<Rgba, 4>;

// Outlines: a near-black with a blue tint, never pure black.
inline constexpr Rgba kInk = Rgb(16, 14, 24);
inline constexpr Rgba kInkSoft = Rgb(30, 28, 44);

inline constexpr Ramp4 kStone = {Rgb(40, 44, 62), Rgb(58, 65, 88), Rgb(76, 86, 112),
                                 Rgb(102, 114, 142)};
inline constexpr Rgba kMortar = Rgb(22, 23, 34);
inline constexpr Ramp4 kStoneDark = {Rgb(34, 37, 52), Rgb(48, 53, 72), Rgb(62, 69, 92),
                                     Rgb(86, 96, 122)};
inline constexpr Ramp4 kBackWall = {Rgb(16, 17, 26), Rgb(22, 24, 35), Rgb(28, 31, 44),
                                    Rgb(34, 38, 53)};

inline constexpr Ramp4 kFire = {Rgb(176, 46, 30), Rgb(238, 104, 36), Rgb(255, 168, 52),
                                Rgb(255, 236, 150)};
inline constexpr Ramp4 kIce = {Rgb(20, 70, 104), Rgb(42, 134, 184), Rgb(104, 206, 240),
                               Rgb(214, 248, 255)};
inline constexpr Ramp4 kSlime = {Rgb(34, 72, 30), Rgb(78, 140, 40), Rgb(140, 200, 58),
                                 Rgb(214, 246, 140)};
inline constexpr Ramp4 kGold = {Rgb(122, 70, 18), Rgb(200, 134, 28), Rgb(246, 196, 58),
                                Rgb(255, 244, 170)};
inline constexpr Ramp4 kGem = {Rgb(112, 16, 30), Rgb(196, 34, 38), Rgb(250, 88, 46),
                               Rgb(255, 190, 120)};
inline constexpr Ramp4 kWood = {Rgb(52, 30, 20), Rgb(92, 54, 30), Rgb(134, 84, 44),
                                Rgb(170, 114, 62)};
inline constexpr Ramp4 kIron = {Rgb(44, 46, 58), Rgb(80, 84, 100), Rgb(128, 134, 152),
                                Rgb(188, 194, 208)};
inline constexpr Ramp3 kWax = {Rgb(176, 150, 116), Rgb(226, 206, 168), Rgb(250, 240, 214)};
inline constexpr Ramp3 kParchment = {Rgb(170, 150, 112), Rgb(222, 208, 172), Rgb(246, 238, 212)};
inline constexpr Ramp3 kSkin = {Rgb(176, 104, 78), Rgb(232, 160, 120), Rgb(252, 204, 160)};
inline constexpr Ramp3 kVine = {Rgb(26, 54, 40), Rgb(46, 92, 56), Rgb(92, 146, 72)};

// ---- Screens ----
using engine::Color;

// Surfaces, darkest first: what lies behind a full screen, a panel's face, the face behind a
// large picture, and the rows and choices set into a panel, which darken under a finger.
inline constexpr Color kBackdrop = Color::Rgb(12, 11, 20);
inline constexpr Color kPanel = Color::Rgb(20, 22, 36);
inline constexpr Color kPictureFace = Color::Rgb(26, 26, 44);
inline constexpr Color kInset = Color::Rgb(34, 32, 54);
inline constexpr Color kInsetPressed = Color::Rgb(24, 24, 40);
// Over the frozen run, behind a run menu.
inline constexpr Color kDim = Color::Rgb(0, 0, 0, 170);
// The gold trim of frames, bar borders, level marks and sparks.
inline constexpr Color kTrim = Color::Rgb(250, 214, 110);
// The quieter edge of the main menu's balance strip.
inline constexpr Color kPanelEdge = Color::Rgb(70, 78, 112);
// The warm face behind the chosen character's head.
inline constexpr Color kChosenFace = Color::Rgb(44, 40, 30);
// The face of a purchase paid in crystal.
inline constexpr Color kCrystalFace = Color::Rgb(46, 40, 78);
// The HUD's strip of balances along the top, dark enough to read over any floor.
inline constexpr Color kHudStrip = Color::Rgb(12, 12, 24, 190);
// The streak panel's fiery face, with the run faintly through it.
inline constexpr Color kStreakFace = Color::Rgb(110, 30, 20, 230);
// The first runs' lesson banners: the panel's face, the run faintly through it.
inline constexpr Color kPromptFace = Color::Rgb(20, 22, 36, 230);
// The panel of the developers' debug commands: plainly not part of the game.
inline constexpr Color kDebugPanel = Color::Rgb(120, 30, 30, 200);

// Texts.
inline constexpr Color kText = Color::Rgb(232, 228, 240);
// Titles and captions, in the trim's gold.
inline constexpr Color kTextGold = kTrim;
// Numbers and values, the brightest text.
inline constexpr Color kTextBright = Color::White();
// Words for what is not there: an empty badge slot, a second chance not carried.
inline constexpr Color kTextDim = Color::Rgb(160, 154, 178);
// The dark text on an orange button and the game's title shadow.
inline constexpr Color kButtonText = Color::Rgb(48, 26, 10);
inline constexpr Color kTitleShadow = Color::Rgb(60, 30, 10);
// The plate behind the play button's energy cost: the shadow's brown, faint.
inline constexpr Color kCostPlate = Color::Rgb(60, 30, 10, 90);

// Buttons. The orange of every menu button; a button that cannot be used yet is grey.
inline constexpr Color kButton = Color::Rgb(236, 146, 52);
inline constexpr Color kButtonPressed = Color::Rgb(190, 105, 30);
inline constexpr Color kButtonDisabled = Color::Rgb(80, 80, 80);
// Giving up a run is the one red button.
inline constexpr Color kDangerButton = Color::Rgb(150, 60, 50);
inline constexpr Color kDangerButtonPressed = Color::Rgb(110, 40, 30);
// Levelling up is green, as are the markers of an unspent level-up token.
inline constexpr Color kLevelUp = Color::Rgb(70, 200, 90);
inline constexpr Color kLevelUpPressed = Color::Rgb(40, 140, 60);
inline constexpr Color kLevelUpText = Color::Rgb(10, 40, 16);
// The move buttons of a run: a faint plate under the thumb that flashes ice-blue on a press;
// the blink buttons glow in the blink's blue.
inline constexpr Color kMovePlate = Color::Rgb(20, 22, 36, 150);
inline constexpr Color kMovePressed = Color::Rgb(150, 200, 255);
inline constexpr Color kBlinkGlow = Color::Rgb(110, 200, 255, 200);
// The main menu's "!" over a level with an unspent token.
inline constexpr Color kAlert = Color::Rgb(230, 60, 40);

// Bars: the empty back, then one fill per quantity.
inline constexpr Color kBarBack = Color::Rgb(28, 24, 36);
inline constexpr Color kHealth = Color::Rgb(220, 50, 40);
inline constexpr Color kBlink = Color::Rgb(70, 190, 255);
inline constexpr Color kShield = Color::Rgb(200, 230, 255);
inline constexpr Color kJumpDecay = Color::Rgb(150, 230, 60, 200);
inline constexpr Color kExp = Color::Rgb(120, 220, 90);

// Tints laid over sprites. A sprite as drawn; a sprite or slider part that shows nothing.
inline constexpr Color kNoTint = Color::White();
inline constexpr Color kInvisible = Color::Rgb(0, 0, 0, 0);
// A second chance that is not carried is a black square (the run's rules repaint it).
inline constexpr Color kStoneMissing = Color::Black();
// The characters not chosen, faded behind the chosen one.
inline constexpr Color kUnchosenPortrait{1.0f, 1.0f, 1.0f, 0.45f};
// The main menu: the glow round the character.
inline constexpr Color kMenuHeroGlow = Color::Rgb(255, 190, 110, 110);
// The shop: its offer cards, violet under the panel's face, and the words of what an offer
// costs: green for an advertisement, a cold blue for a simulated purchase.
inline constexpr Color kCard = Color::Rgb(48, 44, 78);
inline constexpr Color kCardPressed = Color::Rgb(78, 72, 120);
inline constexpr Color kAdText = Color::Rgb(120, 230, 150);
inline constexpr Color kSimulatedText = Color::Rgb(150, 200, 255);
// The daily free energy: a green gift while it can be taken, the panel's violet while it waits.
inline constexpr Color kGift = Color::Rgb(58, 150, 92);
inline constexpr Color kGiftPressed = Color::Rgb(40, 112, 68);
inline constexpr Color kGiftWaiting = Color::Rgb(44, 42, 70, 235);
// The day/night toggle: a dark plate over the sky.
inline constexpr Color kTogglePlate = Color::Rgb(34, 32, 60, 230);
inline constexpr Color kTogglePressed = Color::Rgb(70, 66, 110, 230);
// The amulet of true sight's sign glows cold.
inline constexpr Color kAmuletGlow = Color::Rgb(140, 220, 255, 160);

// ---- The tower and the hero ----
// Around and behind the tower.
inline constexpr Color kTowerVoid = Color::Rgb(14, 12, 22);
// The warm halo of a torch or candle, and a burnt-out torch gone grey.
inline constexpr Color kLightGlow{1.0f, 0.7f, 0.3f, 0.35f};
inline constexpr Color kBurntOut{0.55f, 0.55f, 0.6f, 1.0f};
// The two halos of a chest, wide and faint round a bright core.
inline constexpr Color kChestGlowOuter{1.0f, 0.72f, 0.32f, 0.45f};
inline constexpr Color kChestGlowInner{1.0f, 0.88f, 0.55f, 0.7f};
// The jump pad and the rest floor's glass let the wall show through.
inline constexpr Color kJumpPad{1.0f, 1.0f, 1.0f, 0.6f};
inline constexpr Color kRestGlass{1.0f, 1.0f, 1.0f, 0.85f};
// The charged shield's pale ring round the hero, and the notice of being slimed.
inline constexpr Color kShieldRing{0.55f, 0.85f, 1.0f, 0.45f};
inline constexpr Color kSlimedText = Color::Rgb(120, 220, 90);

}  // namespace content::palette

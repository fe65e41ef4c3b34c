#pragma once
// The one palette of the tower: every family of sprites picks its colours here, so stone, light,
// ice, slime, gold and fire read the same everywhere. Materials come as ramps of shades, darkest
// first.
#include <array>

#include "content/art/pixel_canvas.h"

namespace content::palette {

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

}  // namespace content::palette

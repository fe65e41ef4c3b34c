#pragma once
// Where the main menu's landscape puts things, shared by its painting and its placing on the
// canvas. Pixel rows count from the top of the 1080 x 1920 canvas, one pixel per kPixelSize
// canvas units.
#include <array>

#include "content/art/pixel_canvas.h"

namespace content::landscape {

inline constexpr int kPixelSize = 6;
inline constexpr int kWidth = 1080 / kPixelSize;
inline constexpr int kHeight = 1920 / kPixelSize;
// The row where the meadow meets the ground tiles.
inline constexpr int kGroundLine = 133;
inline constexpr float kGroundLineY = 1920.0f - kGroundLine * kPixelSize;  // in canvas units

inline constexpr float kTowerX = 132.0f;
inline constexpr int kTowerTop = 66;
inline constexpr std::array<Point, 5> kTowerWindows{{
    {131.0f, 78.0f},
    {128.0f, 88.0f},
    {133.0f, 96.0f},
    {129.0f, 104.0f},
    {134.0f, 104.0f},
}};
inline constexpr Point kSun{46.0f, 80.0f};
// The moon rises where the sun stood.
inline constexpr Point kMoon = kSun;

inline constexpr int kTreeWidth = 50;
inline constexpr int kTreeHeight = 80;
inline constexpr int kBushWidth = 40;
inline constexpr int kBushHeight = 22;
inline constexpr int kGroundTileCount = 8;
inline constexpr int kGroundTileWidth = 23;
inline constexpr int kGroundTileHeight = 20;
inline constexpr int kGroundTileGrassRow = 5;

}  // namespace content::landscape

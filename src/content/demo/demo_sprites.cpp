/*
 * Paints three 16 x 16 pictures pixel by pixel and hands them to the sprite library. Each painter
 * loops over the grid, picks a colour by position and lets later rules override earlier ones, so
 * the order of the tests decides what lies on top. Colours are packed as red, green, blue and
 * alpha from the highest byte down. Nothing here draws random numbers, so the pictures come out
 * the same each time.
 */
#include "content/demo/demo_sprites.h"

#include <cmath>
#include <cstdint>

namespace content {

namespace {

constexpr int kSize = 16;

struct Pixels {
    engine::Sprite sprite;

    // Starts fully transparent, so pixels a painter skips stay see-through, as around the ball.
    Pixels() {
        sprite.width = kSize;
        sprite.height = kSize;
        sprite.pixels.assign(kSize * kSize, 0u);
    }
    // Rows are stored one after another: (3, 2) is index 2 * 16 + 3 = 35. Both coordinates must
    // lie within 0 to 15.
    void Set(int x, int y, uint32_t rgba) {
        sprite.pixels[static_cast<size_t>(y * kSize + x)] = rgba;
    }
};

// A fixed per-pixel hash: the same speckles on every start, without touching the game's random
// numbers.
uint32_t Noise(int x, int y) {
    // Unsigned overflow wraps by definition, so the hash is the same on every platform.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

engine::Sprite Stone() {
    constexpr uint32_t kOutline = 0x1f1b26ff;
    constexpr uint32_t kMortar = 0x3b3545ff;
    constexpr uint32_t kFace = 0x7d7689ff;
    constexpr uint32_t kLight = 0x9d96a8ff;
    constexpr uint32_t kShade = 0x5f586bff;
    Pixels p;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Courses of bricks four pixels high, each course's joints offset by half a brick.
            const int course = y / 4;
            const int row = y % 4;
            // Column 7 of each eight is the joint: x = 7 and 15 in even courses, x = 3 and 11 in
            // odd ones.
            const int joint = (course % 2 == 0) ? x % 8 : (x + 4) % 8;
            uint32_t c = kFace;
            if (row == 3 || joint == 7) {
                c = kMortar;
            } else if (row == 0 || joint == 0) {
                c = kLight;
            } else if (row == 2 || joint == 6) {
                c = kShade;
            }
            // Speckles about one in seven of the plain face pixels; mortar, highlights and shading
            // keep their colour.
            if (c == kFace && Noise(x, y) % 7 == 0) c = kShade;
            if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) c = kOutline;
            p.Set(x, y, c);
        }
    }
    return p.sprite;
}

engine::Sprite Crate() {
    constexpr uint32_t kOutline = 0x2b1a10ff;
    constexpr uint32_t kFrame = 0xc98a45ff;
    constexpr uint32_t kPlankA = 0x9a5f2cff;
    constexpr uint32_t kPlankB = 0x864f22ff;
    constexpr uint32_t kGap = 0x5a3418ff;
    Pixels p;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Planks are three rows high with the last row a gap: rows 5 and 6 are plank, row 7
            // the gap. The negative y - 2 of the top two rows does no harm, as the frame covers
            // them.
            uint32_t c = ((y - 2) / 3) % 2 == 0 ? kPlankA : kPlankB;
            if ((y - 2) % 3 == 2) c = kGap;
            // The brace runs corner to corner, two pixels wide.
            if (x == y || x == y + 1) c = kFrame;
            if (x <= 2 || y <= 2 || x >= kSize - 3 || y >= kSize - 3) c = kFrame;
            if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) c = kOutline;
            // Comes after the brace and frame, so this dark inner edge at x = 3 and 12 cuts the
            // brace where they meet.
            if ((x == 3 || x == kSize - 4) && y > 2 && y < kSize - 3) c = kGap;
            p.Set(x, y, c);
        }
    }
    // Nail heads in the frame's corners.
    for (int nx : {1, kSize - 2}) {
        for (int ny : {1, kSize - 2}) p.Set(nx, ny, kGap);
    }
    return p.sprite;
}

engine::Sprite Ball() {
    Pixels p;
    // The centre is 7.5, between two pixels, which keeps the disc symmetrical on an even size.
    const float centre = (kSize - 1) / 2.0f;
    const float radius = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x - centre, y - centre);
            if (d > radius - 0.5f) continue;
            // Lit from the top left: flat bands around the highlight, as pixel art shades a sphere.
            const float fromLight = std::hypot(x - 5.0f, y - 5.0f);
            // Pixel (8, 9) is 5 away from the light at (5, 5), so it just misses the second band
            // and gets 0xb4.
            uint32_t grey = fromLight < 2.0f   ? 0xff
                            : fromLight < 5.0f ? 0xe0
                            : fromLight < 8.5f ? 0xb4
                                               : 0x84;
            // The outermost pixel or so of the disc becomes a dark rim, whatever its band.
            if (d > radius - 1.5f) grey = 0x30;
            p.Set(x, y, grey << 24 | grey << 16 | grey << 8 | 0xffu);
        }
    }
    return p.sprite;
}

}  // namespace

DemoSprites AddDemoSprites(engine::SpriteLibrary& library) {
    // The order must match the fields of DemoSprites. The pointers refer to the library's own
    // sprites, so they are good only while it lives.
    return {&library.Add("stone", Stone()), &library.Add("crate", Crate()),
            &library.Add("ball", Ball())};
}

}  // namespace content

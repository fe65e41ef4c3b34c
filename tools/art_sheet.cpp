// A contact sheet of the game's art, for looking at it: every sprite enlarged, the tiles repeated
// (to see their seams) and a mock room built from the pieces, written as a binary PPM.
//   build/release/downspire_art_sheet [FILE.ppm]     (default /tmp/art_sheet.ppm)

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/art/art.h"
#include "engine/render/sprite.h"

namespace content {
namespace {

// An opaque RGB canvas, three bytes a pixel, row after row from the top. Callers need not clip,
// since Put drops pixels outside the canvas.
class Sheet {
public:
    Sheet(int width, int height) : width_(width), height_(height), rgb_(width * height * 3) {
        // A checkerboard of 8-pixel squares keeps see-through parts of a sprite visible. (8, 0)
        // gives 1 + 0, odd, the lighter shade; (8, 8) gives 2, the darker. Both have full alpha,
        // so they replace the zeroed bytes.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                Put(x, y, ((x / 8 + y / 8) % 2) ? 0x2A2A34FFu : 0x22222BFFu);
        }
    }
    // Takes red in the top byte and alpha in the lowest, and blends over what is already there.
    // White at alpha 128 over a byte of 34 gives 128 + 16.9, cut to 144.
    void Put(int x, int y, uint32_t rgba) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        const float a = (rgba & 255) / 255.0f;
        for (int c = 0; c < 3; ++c) {
            unsigned char& dst = rgb_[(y * width_ + x) * 3 + c];
            const float src = static_cast<float>((rgba >> (24 - 8 * c)) & 255);
            dst = static_cast<unsigned char>(src * a + dst * (1.0f - a));
        }
    }
    // Draws the sprite repeated (tilesX x tilesY) with its top-left at (x, y).
    void Blit(const engine::Sprite& s, int x, int y, int scale, int tilesX = 1, int tilesY = 1) {
        // Walks the target pixels, not the source: dividing by scale finds the art pixel and the
        // modulo wraps it into the next copy. For a 16-pixel sprite at scale 3, px 50 gives 16,
        // which wraps to column 0.
        for (int py = 0; py < s.height * tilesY * scale; ++py) {
            for (int px = 0; px < s.width * tilesX * scale; ++px) {
                Put(x + px, y + py,
                    s.pixels[((py / scale) % s.height) * s.width + (px / scale) % s.width]);
            }
        }
    }
    bool Save(const std::string& path) const {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        std::fprintf(f, "P6\n%d %d\n255\n", width_, height_);
        const bool written = std::fwrite(rgb_.data(), 1, rgb_.size(), f) == rgb_.size();
        // fclose comes first so the file is closed even after a short write, and its result counts
        // because buffered bytes may fail only then.
        return std::fclose(f) == 0 && written;
    }

private:
    int width_;
    int height_;
    std::vector<unsigned char> rgb_;
};

// Later pieces cover earlier ones, so the order of the calls is the depth of the room, back wall
// first.
void MockRoom(Sheet& sheet, const Art& art, int left, int top, int scale) {
    // Positions are in art pixels from the room's corner and scaled here.
    auto at = [&](const char* name, int x, int y, int tx = 1, int ty = 1) {
        sheet.Blit(*art.Get(name), left + x * scale, top + y * scale, scale, tx, ty);
    };
    at("back_wall_tile", 0, 0, 10, 9);
    at("rest_glass", 16, 16, 8, 1);
    at("stone_tile", 0, 0, 1, 9);
    at("stone_tile", 144, 0, 1, 9);
    at("mantis_claw", 16, 32, 1, 7);
    at("stone_tile", 16, 128, 3, 1);
    at("ice_door", 64, 128);
    at("stone_tile", 104, 128, 3, 1);
    at("stone_tile_dark", 100, 40, 1, 3);
    at("jump_pad", 16, 124, 3, 1);
    at("glow", 28, 34);
    at("torch_0", 39, 44);
    at("banner_1", 120, 24);
    at("slime_0", 80, 32);
    at("hero1_idle_0", 40, 104);
    at("coin_0", 70, 96);
    at("heart_0", 90, 88);
    at("chest_left_closed", 112, 110);
    at("thorn_1", 20, 116);
    at("candle4_0", 60, 114);
    at("book", 125, 90);
    at("merchant_0", 128, 60);
}

bool WriteContactSheet(const std::string& path) {
    engine::SpriteLibrary library;
    const Art art(library);
    constexpr int kWidth = 1800;
    // The height is fixed and Put drops what falls below it, so much more art needs a taller
    // sheet.
    Sheet sheet(kWidth, 2600);
    int x = 8, y = 8, rowHeight = 0;
    for (const std::string& name : art.Names()) {
        const engine::Sprite& s = *art.Get(name);
        const int scale = s.width >= 64 ? 2 : 4;
        // Starts a new row when the sprite would cross the right margin at 1792. The step down is
        // the tallest sprite of the row just ended, so rows cannot overlap.
        if (x + s.width * scale > kWidth - 8) {
            x = 8;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        sheet.Blit(s, x, y, scale);
        x += s.width * scale + 12;
        rowHeight = std::max(rowHeight, s.height * scale);
    }
    y += rowHeight + 24;
    x = 8;
    for (const char* tile : {"stone_tile", "stone_tile_dark", "back_wall_tile", "rest_glass"}) {
        sheet.Blit(*art.Get(tile), x, y, 3, 5, 4);
        // A 16-pixel tile repeated 5 times at scale 3 is 240 wide; with the gap each block steps
        // 256.
        x += 16 * 5 * 3 + 16;
    }
    sheet.Blit(*art.Get("mantis_claw"), x, y, 3, 1, 4);
    sheet.Blit(*art.Get("jump_pad"), x + 40, y, 3, 5, 1);
    // The room starts 24 below the tile blocks, which are 16 * 4 * 3 = 192 high.
    MockRoom(sheet, art, 8, y + 16 * 4 * 3 + 24, 5);
    return sheet.Save(path);
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "/tmp/art_sheet.ppm";
    if (content::WriteContactSheet(path)) return 0;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
}

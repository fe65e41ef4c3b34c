// The web app's icons, drawn from the game's own art: the first character standing on the
// stone floor in front of the tower's back wall, pixel for pixel enlarged, as PNG files.
//   build/release/downspire_web_icons DIR   (writes icon-192.png, icon-512.png and
//                                            icon-maskable-512.png; scripts/web calls it)
// The maskable icon keeps the hero inside the middle four fifths, the part every launcher's
// mask shows.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/art/art.h"
#include "engine/render/sprite.h"

namespace {

// A square of `size` pixels, 0xRRGGBBAA, drawn in whole enlarged pixels of the art.
class Icon {
public:
    explicit Icon(int size) : size_(size), pixels_(static_cast<size_t>(size * size), 0) {}

    void Put(int x, int y, uint32_t rgba) {
        if (x < 0 || y < 0 || x >= size_ || y >= size_ || (rgba & 255) == 0) return;
        uint32_t& dst = pixels_[static_cast<size_t>(y * size_ + x)];
        const float a = static_cast<float>(rgba & 255) / 255.0f;
        uint32_t out = 0xFF;
        for (int shift = 24; shift >= 8; shift -= 8) {
            const float src = static_cast<float>((rgba >> shift) & 255);
            const float old = static_cast<float>((dst >> shift) & 255);
            out |= static_cast<uint32_t>(src * a + old * (1.0f - a) + 0.5f) << shift;
        }
        dst = out;
    }
    // The sprite, every art pixel `scale` icon pixels, repeated over the box from (x, y).
    void Fill(const engine::Sprite& s, int x, int y, int width, int height, int scale) {
        for (int py = 0; py < height; ++py) {
            for (int px = 0; px < width; ++px) {
                const int sx = (px / scale) % s.width;
                const int sy = (py / scale) % s.height;
                Put(x + px, y + py, s.pixels[static_cast<size_t>(sy * s.width + sx)]);
            }
        }
    }
    bool Save(const std::string& path) const {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), size_, size_,
                                               32, size_ * 4, SDL_PIXELFORMAT_RGBA8888);
        if (!surface) return false;
        const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }

private:
    int size_;
    std::vector<uint32_t> pixels_;
};

// The hero fills `share` of the icon's height, standing on the floor.
Icon Draw(const content::Art& art, int size, float share) {
    Icon icon(size);
    const engine::Sprite& wall = *art.Get("back_wall_tile");
    const engine::Sprite& floor = *art.Get("stone_tile");
    const engine::Sprite& hero = *art.Get("hero1_idle_0");
    const int scale = std::max(1, static_cast<int>(share * static_cast<float>(size)) / hero.height);
    const int floorTop = (size + hero.height * scale) / 2 + scale;
    icon.Fill(wall, 0, 0, size, size, scale);
    icon.Fill(floor, 0, floorTop, size, size - floorTop, scale);
    icon.Fill(hero, (size - hero.width * scale) / 2, floorTop - hero.height * scale,
              hero.width * scale, hero.height * scale, scale);
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: downspire_web_icons DIR\n");
        return 2;
    }
    engine::SpriteLibrary library;
    const content::Art art(library);
    const std::string dir = argv[1];
    struct Wanted {
        const char* name;
        int size;
        float share;
    };
    for (const Wanted& wanted :
         {Wanted{"icon-192.png", 192, 0.6f}, Wanted{"icon-512.png", 512, 0.6f},
          Wanted{"icon-maskable-512.png", 512, 0.45f}}) {
        const std::string path = dir + "/" + wanted.name;
        if (!Draw(art, wanted.size, wanted.share).Save(path)) {
            std::fprintf(stderr, "downspire_web_icons: cannot write %s: %s\n", path.c_str(),
                         IMG_GetError());
            return 1;
        }
    }
    return 0;
}

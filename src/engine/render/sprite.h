#pragma once
// Pixel art made at start-up lives in a SpriteLibrary; renderers and animation frames point into
// it, so the library keeps every sprite at a fixed address for its whole life.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

struct Sprite {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels{};  // RGBA8888 as 0xRRGGBBAA, row 0 is the top row
    float pixelsPerUnit = 16.0f;
    Vec2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom-left corner
    uint32_t id = 0;         // unique in the process: the frontend keys its textures on it
};

class SpriteLibrary {
public:
    // Adding a name again replaces that sprite's pixels in place with a fresh id, so pointers
    // stay valid and the frontend notices it must upload a new texture.
    const Sprite& Add(std::string name, Sprite sprite) {
        static std::atomic<uint32_t> lastId{0};
        sprite.id = ++lastId;
        auto& slot = sprites_[std::move(name)];
        if (slot) {
            *slot = std::move(sprite);
        } else {
            slot = std::make_unique<Sprite>(std::move(sprite));
        }
        return *slot;
    }
    const Sprite* Find(std::string_view name) const {
        auto it = sprites_.find(name);
        return it == sprites_.end() ? nullptr : it->second.get();
    }
    size_t Count() const { return sprites_.size(); }

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace engine

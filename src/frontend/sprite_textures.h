#pragma once
// GPU copies of the procedurally drawn sprites, made on first use. A sprite whose pixels were
// replaced gets a new id, so an entry is checked against the id and uploaded again when stale.
#include <SDL.h>

#include <unordered_map>

#include "engine/render/sprite.h"

namespace frontend {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    ~SpriteTextures();

    // Null for a sprite without pixels or when the upload fails.
    SDL_Texture* Get(const engine::Sprite& sprite);

private:
    struct Entry {
        uint32_t id = 0;
        SDL_Texture* texture = nullptr;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<const engine::Sprite*, Entry> textures_;
};

}  // namespace frontend

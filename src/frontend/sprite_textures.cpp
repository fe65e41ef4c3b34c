#include "frontend/sprite_textures.h"

namespace frontend {

namespace {

SDL_Texture* Upload(SDL_Renderer* renderer, const engine::Sprite& sprite) {
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.pixels.size() <
            static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height)) {
        return nullptr;
    }
    // 0xRRGGBBAA words are SDL's packed RGBA8888 on any byte order.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                             SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, sprite.pixels.data(), sprite.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pixel art stays crisp at any zoom.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteTextures::Get(const engine::Sprite& sprite) {
    Entry& entry = textures_[&sprite];
    if (entry.texture && entry.id == sprite.id) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = {sprite.id, Upload(renderer_, sprite)};
    return entry.texture;
}

}  // namespace frontend

#pragma once
// GPU copies of the procedurally drawn sprites, made on first use. A sprite whose pixels were
// replaced gets a new id, so an entry is checked against the id and uploaded again when stale.
//
// Sized copies: a large sprite drawn at one size frame after frame (a backdrop, a glow, a wall
// of repeated stone) is drawn once at exactly that size, tiled or stretched, into a texture of
// its own, which is then copied 1:1. A renderer without a GPU pays for every scaled, blended
// pixel of every frame otherwise. The tint goes into the copy as well, because a tinted copy
// takes the renderer's slow per-pixel path; a draw whose tint keeps changing (a fade) gets an
// untinted copy and is tinted as it is drawn. The copies are kept least recently used first
// out, within a budget of pixels.
#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "frontend/render_stats.h"

namespace frontend {

struct SizedSprite {
    int width = 0;  // pixels
    int height = 0;
    // Repeat the sprite at this many pixels a tile from the top-left corner; 0: stretch it.
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;
    SDL_Color tint{255, 255, 255, 255};
};

struct SizedTexture {
    SDL_Texture* texture = nullptr;
    bool tinted = false;  // the tint is in the copy: draw it untinted
};

// Repeats `texture` (the sprite's) over `dst` at tileWidth x tileHeight pixels a tile from its
// top-left corner, cropping the last row and column; returns the number of copies drawn.
int CopyTiled(SDL_Renderer* renderer, SDL_Texture* texture, const engine::Sprite& sprite,
              const SDL_FRect& dst, float tileWidth, float tileHeight);

class SpriteTextures {
public:
    // A draw smaller than this many pixels stays a scaled copy of the sprite itself.
    static constexpr int kMinSizedArea = 32 * 32;
    static constexpr int64_t kSizedPixelBudget = 12'000'000;  // 48 MB at 4 bytes a pixel
    // More tints than this for one sprite at one size: it is fading, keep its copy untinted.
    static constexpr int kMaxTintsPerSize = 3;

    SpriteTextures(SDL_Renderer* renderer, RenderStats& stats)
        : renderer_(renderer), stats_(stats) {}
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    ~SpriteTextures();

    // Null for a sprite without pixels or when the upload fails.
    SDL_Texture* Get(const engine::Sprite& sprite);
    // The sprite drawn at `size`; no texture when it cannot be made (then draw it scaled).
    SizedTexture GetSized(const engine::Sprite& sprite, const SizedSprite& size);

private:
    struct Entry {
        uint32_t id = 0;
        SDL_Texture* texture = nullptr;
    };
    struct SizedKey {
        const engine::Sprite* sprite;
        int width, height;
        int tileWidth100, tileHeight100;  // hundredths of a pixel
        uint32_t tint;                    // 0xRRGGBBAA; white for an untinted copy
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedKeyHash {
        size_t operator()(const SizedKey& k) const;
    };
    struct Sized {
        SizedKey key;
        uint32_t id;
        SDL_Texture* texture;
    };

    SDL_Texture* Find(const SizedKey& key, uint32_t id);
    SDL_Texture* Bake(SDL_Texture* source, const engine::Sprite& sprite, const SizedSprite& size);
    void EvictSized();

    SDL_Renderer* renderer_;
    RenderStats& stats_;
    std::unordered_map<const engine::Sprite*, Entry> textures_;
    std::list<Sized> sized_;  // most recently used first
    std::unordered_map<SizedKey, std::list<Sized>::iterator, SizedKeyHash> sizedIndex_;
    int64_t sizedPixels_ = 0;
    // Tints baked so far per sprite and size (key with a white tint).
    std::unordered_map<SizedKey, int, SizedKeyHash> tintsBaked_;
};

}  // namespace frontend

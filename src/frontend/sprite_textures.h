#pragma once
// GPU copies of the procedurally drawn sprites, made on first use. A sprite whose pixels were
// replaced gets a new id, so an entry is checked against the id and uploaded again when stale.
//
// Sized copies: a large sprite drawn at one size frame after frame (a backdrop, a glow, a wall
// of repeated stone) is drawn once at exactly that size, tiled or stretched, into a texture of
// its own, which is then copied 1:1. A renderer without a GPU pays for every scaled, blended
// pixel of every frame otherwise. The tint goes into the copy as well, because a tinted copy
// takes the renderer's slow per-pixel path; a draw whose tint keeps changing (a fade) gets an
// untinted copy and is tinted as it is drawn.
//
// A tiled draw is made of one block of whole tiles, a little over kBlockSide pixels a side,
// repeated 1:1 over the area: the block does not depend on the area, so a wall of any length
// shares it, and a wall taller than the screen costs no more than one block.
//
// The copies are kept least recently used first out, within a budget of half a canvas of
// pixels: a copy the size of the whole window is 8 MB at 1080 x 1920, so a fixed budget would
// be either too small for a large window or most of the game's memory in a small one. A run
// draws a quarter of a canvas of copies a frame, the main menu the most, 0.85 (its landscape
// half of it). Copies drawn lately are never dropped (drawn_lately.h), so only a screen shown
// again after others makes its copies again, once. A larger budget only kept copies of screens
// left behind: with a whole canvas the memory grew by 2 MB over twenty runs before it
// levelled. One copy is never larger than the canvas.
#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "frontend/drawn_lately.h"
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

// A stretched copy holds only the box around the sprite's pixels that are not clear (the main
// menu's landscape is clear below its ground, more than half of it): `area` is where the copy
// goes, from the draw's top-left corner. Rows [opaqueTop, opaqueBottom) of the copy are opaque
// across its width and may be drawn without blending at full strength.
struct SizedTexture {
    SDL_Texture* texture = nullptr;
    bool tinted = false;  // the tint is in the copy: draw it untinted
    SDL_Rect area{};
    int opaqueTop = 0;
    int opaqueBottom = 0;
    bool Opaque() const { return opaqueTop == 0 && opaqueBottom == area.h; }
};

// The block a tiled draw over `area` repeats: whole tiles across and down, enough for
// kBlockSide pixels but not more than the area needs, `periodX` x `periodY` pixels of pattern;
// its texture is a pixel more than that rounded up, because a block placed at whole pixels
// may cover one pixel more than its period.
struct TileBlock {
    float periodX = 0.0f;
    float periodY = 0.0f;
    int width = 0;
    int height = 0;
};
TileBlock BlockOfTiles(float tileWidth, float tileHeight, const SDL_FRect& area);

// Repeats a block's texture over `dst` from its top-left corner, 1:1, cropping the last row
// and column; returns the number of copies drawn.
int CopyBlocks(SDL_Renderer* renderer, SDL_Texture* block, const TileBlock& tiles,
               const SDL_FRect& dst);

// Repeats `texture` (the sprite's) over `dst` at tileWidth x tileHeight pixels a tile from its
// top-left corner, each tile placed at whole pixels, cropping the last row and column; returns
// the number of copies drawn.
int CopyTiled(SDL_Renderer* renderer, SDL_Texture* texture, const engine::Sprite& sprite,
              const SDL_FRect& dst, float tileWidth, float tileHeight);

class SpriteTextures {
public:
    // A draw smaller than this many pixels stays a scaled copy of the sprite itself.
    static constexpr int kMinSizedArea = 32 * 32;
    static constexpr int kBlockSide = 256;
    // More tints than this for one sprite at one size: it is fading, keep its copy untinted.
    static constexpr int kMaxTintsPerSize = 3;

    // The budget starts at that of a 1080 x 1920 canvas, until FitBudget says otherwise.
    SpriteTextures(SDL_Renderer* renderer, RenderStats& stats)
        : renderer_(renderer), stats_(stats) {
        FitBudget(1080, 1920);
    }
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    ~SpriteTextures();

    // Null for a sprite without pixels or when the upload fails.
    SDL_Texture* Get(const engine::Sprite& sprite);
    // Whether every pixel of the sprite is opaque (false before its first Get).
    bool Opaque(const engine::Sprite& sprite) const;

    // Where a sprite has something to show: the box around its pixels that are not clear, and
    // its longest band of rows opaque across the whole width, [opaqueTop, opaqueBottom).
    struct Shape {
        SDL_Rect content{};
        int opaqueTop = 0;
        int opaqueBottom = 0;
    };
    static Shape ShapeOf(const engine::Sprite& sprite);
    // The sprite drawn at `size`; no texture when it cannot be made (then draw it scaled).
    SizedTexture GetSized(const engine::Sprite& sprite, const SizedSprite& size);
    // Sizes the budget by the canvas drawn into, dropping the oldest copies over it.
    void FitBudget(int canvasWidth, int canvasHeight);
    // A new frame: copies it draws count as drawn lately.
    void BeginFrame() { ++frame_; }
    // Pixels held in sized copies now.
    int64_t SizedPixels() const { return sizedPixels_; }

private:
    struct Entry {
        uint32_t id = 0;
        SDL_Texture* texture = nullptr;
        Shape shape;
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
        SizedTexture copy;
        uint64_t frame;  // the last frame that drew it
    };

    const Sized* Find(const SizedKey& key, uint32_t id);
    // The copy's place and opaque rows for a sprite of `shape` drawn at `size`.
    static SizedTexture Layout(const engine::Sprite& sprite, const Shape& shape,
                               const SizedSprite& size);
    SDL_Texture* Bake(SDL_Texture* source, const engine::Sprite& sprite, const SizedSprite& size,
                      const SDL_Rect& content, const SDL_Rect& area);
    void Drop(const Sized& sized);
    void EvictSized();

    SDL_Renderer* renderer_;
    RenderStats& stats_;
    std::unordered_map<const engine::Sprite*, Entry> textures_;
    std::list<Sized> sized_;  // most recently used first
    std::unordered_map<SizedKey, std::list<Sized>::iterator, SizedKeyHash> sizedIndex_;
    int64_t sizedPixels_ = 0;
    int64_t largestCopy_ = 0;  // pixels: one canvas
    int64_t budget_ = 0;       // pixels
    uint64_t frame_ = 0;
    // Tints baked so far per sprite and size (key with a white tint).
    std::unordered_map<SizedKey, int, SizedKeyHash> tintsBaked_;
};

}  // namespace frontend

/*
 * Draws a sprite by one of two routes. A destination of at least kMinSizedArea pixels asks
 * SpriteTextures for a copy already scaled to size; a smaller one, or one for which no copy is to
 * be had, scales the sprite's own texture. Both routes set the tint first and switch blending off
 * just where the pixels are known to be opaque.
 */
#include "frontend/sprite_draw.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// The modulation stays on a texture that later draws share, so it is set again before each draw
// here.
void Tint(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

// An opaque picture drawn at full strength needs no blending, which a renderer without a GPU
// pays for per pixel (the main menu's landscape, the tower's walls). Textures blend for every
// other draw, so the mode is put back afterwards.
template <class Copy>
void CopyBlendingUnless(bool opaque, SDL_Texture* texture, Copy copy) {
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    copy();
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// Copies `texture` 1:1 to `at`, its rows [opaqueTop, opaqueBottom) without blending.
void CopyInBands(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect& at, int opaqueTop,
                 int opaqueBottom, RenderStats& stats) {
    const auto rows = [&](int from, int to) {
        if (to <= from) return;
        const SDL_Rect src{0, from, at.w, to - from};
        const SDL_Rect dst{at.x, at.y + from, at.w, to - from};
        ++stats.drawCalls;
        SDL_RenderCopy(sdl, texture, &src, &dst);
    };
    // With no opaque band one blended copy does. A band of rows 20 to 90 in a copy 100 high takes
    // three draw calls; one that covers the full height takes a single unblended call.
    if (opaqueBottom <= opaqueTop) {
        rows(0, at.h);
        return;
    }
    rows(0, opaqueTop);
    CopyBlendingUnless(true, texture, [&] { rows(opaqueTop, opaqueBottom); });
    rows(opaqueBottom, at.h);
}

}  // namespace

void DrawSprite(SDL_Renderer* sdl, SpriteTextures& textures, RenderStats& stats,
                const engine::Sprite& sprite, const SpriteDraw& d) {
    const bool tiled = d.tileWidth > 0.0f && d.tileHeight > 0.0f;
    const int w = static_cast<int>(std::lround(d.dst.w));
    const int h = static_cast<int>(std::lround(d.dst.h));
    if (w * h >= SpriteTextures::kMinSizedArea) {
        const TileBlock block =
            tiled ? BlockOfTiles(d.tileWidth, d.tileHeight, d.dst) : TileBlock{};
        // Zero tile sizes tell GetSized that the sprite is stretched. For a tiled draw the copy
        // holds a block of whole tiles instead, which CopyBlocks then repeats.
        SizedSprite size{w, h, 0.0f, 0.0f, d.tint};
        if (tiled) size = {block.width, block.height, d.tileWidth, d.tileHeight, d.tint};
        if (const SizedTexture copy = textures.GetSized(sprite, size); copy.texture) {
            SDL_Texture* sized = copy.texture;
            // A copy with the tint baked in is drawn with white; applying the tint again would
            // turn a channel of 128 into about 64.
            Tint(sized, copy.tinted ? SDL_Color{255, 255, 255, 255} : d.tint);
            // A baked copy has its opaque rows worked out with the tint's alpha included. An
            // untinted one was measured under white, so the alpha of this draw still has to be
            // 255.
            const bool fullStrength = copy.tinted || d.tint.a == 255;
            if (tiled) {
                CopyBlendingUnless(fullStrength && copy.Opaque(), sized, [&] {
                    stats.drawCalls += static_cast<uint64_t>(CopyBlocks(sdl, sized, block, d.dst));
                });
                return;
            }
            // The copy holds just the visible part of a stretched sprite, so its offset inside the
            // full rectangle is added back.
            const SDL_Rect at{static_cast<int>(std::lround(d.dst.x)) + copy.area.x,
                              static_cast<int>(std::lround(d.dst.y)) + copy.area.y, copy.area.w,
                              copy.area.h};
            CopyInBands(sdl, sized, at, fullStrength ? copy.opaqueTop : 0,
                        fullStrength ? copy.opaqueBottom : 0, stats);
            return;
        }
    }
    SDL_Texture* texture = textures.Get(sprite);
    if (!texture) return;
    Tint(texture, d.tint);
    // Opaque answers from the entry that Get has just filled, so Get has to come first.
    CopyBlendingUnless(textures.Opaque(sprite) && d.tint.a == 255, texture, [&] {
        if (tiled) {
            stats.drawCalls += static_cast<uint64_t>(
                CopyTiled(sdl, texture, sprite, d.dst, d.tileWidth, d.tileHeight));
            return;
        }
        ++stats.drawCalls;
        SDL_RenderCopyF(sdl, texture, nullptr, &d.dst);
    });
}

}  // namespace frontend

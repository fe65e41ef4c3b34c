#pragma once
// One unrotated, unmirrored sprite draw over a rectangle of the render target, tinted: a large
// one through its sized copy (one 1:1 copy, see SpriteTextures), a small one scaled directly.
// Tiled sprites repeat at tileWidth x tileHeight pixels a tile from the top-left corner.
#include <SDL.h>

#include "engine/render/sprite.h"
#include "frontend/render_stats.h"
#include "frontend/sprite_textures.h"

namespace frontend {

struct SpriteDraw {
    SDL_FRect dst{};
    SDL_Color tint{255, 255, 255, 255};
    float tileWidth = 0.0f;  // 0: stretched over dst
    float tileHeight = 0.0f;
};

void DrawSprite(SDL_Renderer* sdl, SpriteTextures& textures, RenderStats& stats,
                const engine::Sprite& sprite, const SpriteDraw& draw);

}  // namespace frontend

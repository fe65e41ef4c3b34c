#pragma once
// The world part of a frame: the camera's background, then every visible sprite renderer by
// sortingOrder, ties in scene-tree order. Bodies are drawn where they are between their last two
// physics states, so motion stays smooth when frames and physics ticks do not line up.
#include <SDL.h>

#include "frontend/render_stats.h"
#include "frontend/sprite_textures.h"

namespace engine {
class Scene;
}

namespace frontend {

// Draws into the current render target, which is `width` x `height` pixels of canvas.
void PaintWorld(engine::Scene& scene, SDL_Renderer* sdl, SpriteTextures& textures, int width,
                int height, RenderStats& stats);

}  // namespace frontend

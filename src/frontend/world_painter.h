#pragma once
// The world part of a frame: the camera's background, then every visible sprite renderer by
// sortingOrder, ties in scene-tree order. Bodies are drawn where they are between their last two
// physics states, so motion stays smooth when frames and physics ticks do not line up.
#include <SDL.h>

#include "frontend/render_stats.h"
#include "frontend/sprite_textures.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace frontend {

// The hero of another scene (a replay raced against) drawn translucent through this scene's
// camera, among this scene's sprites by sortingOrder.
struct GhostHero {
    const engine::Scene* scene = nullptr;
    const engine::SceneObject* hero = nullptr;
};

// Draws into the current render target, which is `width` x `height` pixels of canvas.
void PaintWorld(engine::Scene& scene, SDL_Renderer* sdl, SpriteTextures& textures, int width,
                int height, RenderStats& stats, const GhostHero* ghost = nullptr);

}  // namespace frontend

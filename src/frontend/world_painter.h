#pragma once
// The world part of a frame: the camera's background, then every visible sprite renderer by
// sortingOrder, ties in scene-tree order. Bodies are drawn where they are between their last two
// physics states, so motion stays smooth when frames and physics ticks do not line up.
#include <SDL.h>

#include <vector>

#include "frontend/occlusion.h"
#include "frontend/render_stats.h"
#include "frontend/sprite_draw.h"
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

// One sprite of the world as it goes onto the canvas, in canvas pixels.
struct WorldDraw {
    const engine::Sprite* sprite = nullptr;
    SpriteDraw draw;    // the tile size is set for tiled sprites
    bool plain = true;  // unrotated and unmirrored: drawn through DrawSprite
    int flip = SDL_FLIP_NONE;
    double angle = 0.0;  // degrees clockwise, about `centre`
    SDL_FPoint centre{};
};

// What the camera sees this frame: its background and the visible sprites in draw order; no
// sprites without a camera.
struct WorldFrame {
    SDL_Color background{0, 0, 0, 255};
    std::vector<WorldDraw> draws;
};

// The world of a canvas `width` x `height` pixels.
WorldFrame CollectWorld(const engine::Scene& scene, int width, int height,
                        const GhostHero* ghost = nullptr);

// Leaves out the plain sprites certainly under one of `fills`, drawn over the world.
void HideCovered(WorldFrame& world, const Occluders& fills);

// Draws into the current render target.
void PaintWorld(const WorldFrame& world, SDL_Renderer* sdl, SpriteTextures& textures,
                RenderStats& stats);

}  // namespace frontend

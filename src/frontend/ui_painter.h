#pragma once
// The canvases of a frame, over the world: images, buttons, sliders and texts from the UI draw
// list, mapped from the 1080 x 1920 reference canvas onto the pixels of the canvas texture.
#include <SDL.h>

#include "frontend/layer_flattener.h"
#include "frontend/render_stats.h"
#include "frontend/sprite_textures.h"
#include "frontend/text_cache.h"

namespace engine {
class Scene;
struct UIDrawItem;
}  // namespace engine

namespace frontend {

// How a text of the draw list is asked of the text cache: its font size in pixels at `scale`
// pixels per canvas unit of height, wrapping at the width of its box, `boxWidth` pixels.
TextRequest TextRequestFor(const engine::UIDrawItem& item, float boxWidth, float scale);

// Draws into the current render target, which is `width` x `height` pixels of canvas.
void PaintUI(const engine::Scene& scene, SDL_Renderer* sdl, SpriteTextures& sprites,
             TextCache& texts, LayerFlattener& layers, int width, int height, RenderStats& stats);

}  // namespace frontend

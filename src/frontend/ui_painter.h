#pragma once
// The canvases of a frame, over the world: images, buttons, sliders and texts from the UI draw
// list, mapped from the 1080 x 1920 reference canvas onto the pixels of the canvas texture.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "frontend/button_faces.h"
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

// What painting the UI draws with, into the current render target, which is `width` x
// `height` pixels of canvas.
struct UIPaint {
    SDL_Renderer* sdl;
    SpriteTextures& sprites;
    TextCache& texts;
    LayerFlattener& layers;
    ButtonFaces& faces;
    int width;
    int height;
    RenderStats& stats;
};

// Draws items [first, last) of the draw list.
void PaintUIItems(const std::vector<engine::UIDrawItem>& items, size_t first, size_t last,
                  const UIPaint& paint);
// The ring around the focused button, over every canvas.
void PaintFocus(const engine::Scene& scene, const UIPaint& paint);

}  // namespace frontend

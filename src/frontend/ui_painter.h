#pragma once
// The canvases of a frame, over the world: images, buttons, sliders and texts from the UI draw
// list, mapped from the 1080 x 1920 reference canvas onto the pixels of the canvas texture.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "frontend/button_faces.h"
#include "frontend/layer_flattener.h"
#include "frontend/occlusion.h"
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

// What later opaque fills leave of each item of the draw list to draw (occlusion.h).
struct Covered {
    std::vector<bool> hidden;
    // Per item: an opaque fill cut where later fills cover it is drawn as these parts; empty
    // for every other item.
    std::vector<std::vector<SDL_Rect>> parts;
    Occluders fills;  // every opaque fill of the list
};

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
    const Covered* covered = nullptr;  // null: draw every item whole
};

Covered FindCovered(const std::vector<engine::UIDrawItem>& items, const UIPaint& paint);

// Draws items [first, last) of the draw list.
void PaintUIItems(const std::vector<engine::UIDrawItem>& items, size_t first, size_t last,
                  const UIPaint& paint);
// The ring around the focused button, over every canvas.
void PaintFocus(const engine::Scene& scene, const UIPaint& paint);

}  // namespace frontend

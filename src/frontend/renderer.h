#pragma once
// Draws a scene the way the player sees it: the world through the first active camera, then the
// canvases. Everything goes into a texture the size of the letterboxed canvas area, which is
// then copied 1:1 into the window between black bars, so a screenshot of that texture is
// exactly what the window shows.
#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "frontend/button_faces.h"
#include "frontend/layer_flattener.h"
#include "frontend/render_stats.h"
#include "frontend/sprite_textures.h"
#include "frontend/text_cache.h"
#include "frontend/world_painter.h"

namespace engine {
class Scene;
}

namespace frontend {

class Window;

class Renderer {
public:
    Renderer(Window& window, engine::Log& log);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // What a replay or a race adds over the scene: a ghost hero, and a line of text at the
    // bottom of the screen (the ghost's floor, the replay's speed).
    struct Overlay {
        GhostHero ghost;
        std::string banner;
    };

    // Draws the scene into the canvas texture; false when there is no texture to draw into.
    bool Draw(engine::Scene& scene, const Overlay* overlay = nullptr);
    // Shows the last drawn canvas in the window.
    void Present();

    // The last drawn canvas, the size of the letterboxed area (null before the first Draw).
    SDL_Texture* CanvasTexture() const { return canvas_; }
    SDL_Renderer* Sdl() const { return sdl_; }
    const RenderStats& Stats() const { return stats_; }

private:
    bool PrepareCanvas();
    void PaintBanner(const std::string& text);

    Window& window_;
    SDL_Renderer* sdl_;
    engine::Log& log_;
    RenderStats stats_;
    SpriteTextures sprites_;
    TextCache texts_;
    LayerFlattener layers_;
    ButtonFaces faces_;
    SDL_Texture* canvas_ = nullptr;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
};

}  // namespace frontend

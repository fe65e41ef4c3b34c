#include "frontend/renderer.h"

#include "frontend/ui_painter.h"
#include "frontend/window.h"
#include "frontend/world_painter.h"

namespace frontend {

Renderer::Renderer(Window& window, engine::Log& log)
    : window_(window),
      sdl_(window.Renderer()),
      log_(log),
      sprites_(sdl_, stats_),
      texts_(sdl_, log, stats_) {}

Renderer::~Renderer() {
    if (canvas_) SDL_DestroyTexture(canvas_);
}

bool Renderer::PrepareCanvas() {
    const Letterbox box = window_.OutputBox();
    if (canvas_ && box.width == canvasWidth_ && box.height == canvasHeight_) return true;
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.width,
                                box.height);
    if (!canvas_) {
        log_.Error(std::string("cannot draw the frame: ") + SDL_GetError());
        canvasWidth_ = canvasHeight_ = 0;
        return false;
    }
    canvasWidth_ = box.width;
    canvasHeight_ = box.height;
    return true;
}

bool Renderer::Draw(engine::Scene& scene) {
    if (!PrepareCanvas()) return false;
    SDL_SetRenderTarget(sdl_, canvas_);
    PaintWorld(scene, sdl_, sprites_, canvasWidth_, canvasHeight_, stats_);
    PaintUI(scene, sdl_, sprites_, texts_, layers_, canvasWidth_, canvasHeight_, stats_);
    SDL_SetRenderTarget(sdl_, nullptr);
    return true;
}

void Renderer::Present() {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    if (canvas_) {
        const Letterbox box = window_.OutputBox();
        // Only the size of the window changes between Draw and here, never the canvas's size.
        const SDL_Rect dst{box.x, box.y, canvasWidth_, canvasHeight_};
        SDL_RenderCopy(sdl_, canvas_, nullptr, &dst);
    }
    SDL_RenderPresent(sdl_);
}

}  // namespace frontend

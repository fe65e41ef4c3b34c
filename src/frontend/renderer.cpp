#include "frontend/renderer.h"

#include <algorithm>
#include <string>

#include "engine/ads/ads_sdk.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_list.h"
#include "frontend/dim_under.h"
#include "frontend/ui_painter.h"
#include "frontend/window.h"
#include "frontend/world_painter.h"

namespace frontend {

Renderer::Renderer(Window& window, engine::Log& log)
    : window_(window),
      sdl_(window.Renderer()),
      log_(log),
      sprites_(sdl_, stats_),
      texts_(sdl_, log, stats_),
      faces_(sdl_, stats_) {}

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
    sprites_.FitBudget(canvasWidth_, canvasHeight_);
    texts_.FitBudget(canvasWidth_, canvasHeight_);
    faces_.FitBudget(canvasWidth_, canvasHeight_);
    return true;
}

bool Renderer::Draw(engine::Scene& scene, const Overlay* overlay) {
    sprites_.BeginFrame();
    texts_.BeginFrame();
    faces_.BeginFrame();
    if (!PrepareCanvas()) return false;
    SDL_SetRenderTarget(sdl_, canvas_);
    WorldFrame world =
        CollectWorld(scene, canvasWidth_, canvasHeight_, overlay ? &overlay->ghost : nullptr);
    std::vector<engine::UIDrawItem> items = engine::CollectUI(scene);
    const size_t dim = FindDim(items);
    DarkenUnder(world, items, dim);
    UIPaint paint{sdl_, sprites_, texts_, layers_, faces_, canvasWidth_, canvasHeight_, stats_};
    const Covered covered = FindCovered(items, paint);
    paint.covered = &covered;
    HideCovered(world, covered.fills);
    PaintWorld(world, sdl_, sprites_, stats_);
    PaintUIItems(items, 0, dim, paint);
    PaintUIItems(items, dim + 1, items.size(), paint);
    PaintFocus(scene, paint);
    if (overlay && !overlay->banner.empty()) PaintBanner(overlay->banner);
    SDL_SetRenderTarget(sdl_, nullptr);
    return true;
}

void Renderer::PaintBanner(const std::string& text) {
    // In the strip kept for the banner advertisement, which only shows on the main menu: below
    // the move buttons, clear of everything the run's HUD shows. Reference units scaled to the
    // canvas.
    const float scale = static_cast<float>(canvasHeight_) / engine::Canvas::kHeight;
    // At half the reference height the scale is 0.5 and the text 22 pixels; below 8 pixels it
    // stops shrinking.
    const TextTexture t = texts_.Get({.text = text,
                                      .pixelSize = std::max(8, static_cast<int>(44.0f * scale)),
                                      .bold = true,
                                      .color = {200, 230, 255, 255}});
    if (!t.texture) return;
    const float pad = 14.0f * scale;
    const float middle = engine::kBottomBannerRect.y + engine::kBottomBannerRect.height / 2.0f;
    const float height = static_cast<float>(t.height) + pad;
    // The banner's middle is measured up from the bottom edge while SDL counts down from the top,
    // hence the subtraction.
    const SDL_FRect back{(canvasWidth_ - t.width) / 2.0f - pad,
                         canvasHeight_ - middle * scale - height / 2.0f, t.width + 2.0f * pad,
                         height};
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, 10, 20, 40, 170);
    SDL_RenderFillRectF(sdl_, &back);
    const SDL_FRect dst{(canvasWidth_ - t.width) / 2.0f, back.y + pad / 2.0f,
                        static_cast<float>(t.width), static_cast<float>(t.height)};
    SDL_SetTextureAlphaMod(t.texture, 255);
    SDL_RenderCopyF(sdl_, t.texture, nullptr, &dst);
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

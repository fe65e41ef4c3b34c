/*
 * Turns a text request into a texture: the request is flattened into a string key and looked up,
 * and a miss is rendered with a cached font, uploaded and put at the front of a recency list. The
 * list owns the textures while the index holds iterators into it, so the two and the pixel total
 * must change together. Eviction works from the back of the list and stops at the first entry
 * drawn lately, so the bounds can be exceeded while many texts are in use.
 */
#include "frontend/text_cache.h"

#include <algorithm>

#ifndef DOWNSPIRE_FONT_PATH
#define DOWNSPIRE_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif
#ifndef DOWNSPIRE_BOLD_FONT_PATH
#define DOWNSPIRE_BOLD_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace frontend {

namespace {

std::string KeyOf(const TextRequest& r) {
    std::string key = std::to_string(r.pixelSize) + (r.bold ? "b" : "r") +
                      std::to_string(r.color.r) + "," + std::to_string(r.color.g) + "," +
                      std::to_string(r.color.b) + "," + std::to_string(r.wrapWidth) + "," +
                      std::to_string(static_cast<int>(r.align)) + "|";
    // The free text goes last, after a fixed run of fields, so its own digits or commas cannot be
    // mistaken for one of them. "Hi" in regular white at 16 pixels, wrapped at 200, gives a key
    // that starts 16r255,255,255,200, and ends |Hi.
    key += r.text;
    return key;
}

int WrappedAlign(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case engine::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::TextAlign::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, engine::Log& log, RenderStats& stats)
    : renderer_(renderer), log_(log), stats_(stats) {
    ready_ = TTF_Init() == 0;
    if (!ready_) log_.Error(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // The renderer must still exist here, because destroying it frees its textures too. Fonts are
    // closed before TTF_Quit for the same kind of reason.
    for (Entry& e : recent_) SDL_DestroyTexture(e.rendered.texture);
    CloseFonts();
    if (ready_) TTF_Quit();
}

void TextCache::CloseFonts() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    if (auto it = fonts_.find({pixelSize, bold}); it != fonts_.end()) return it->second;
    // Every resize of the window asks for new sizes: start over rather than keep them all.
    if (fonts_.size() >= kMaxFonts) {
        // This invalidates every font pointer handed out before, so callers use the result at once
        // and do not keep it. Remembered failures are forgotten too and get another try.
        CloseFonts();
    }
    const char* path = bold ? DOWNSPIRE_BOLD_FONT_PATH : DOWNSPIRE_FONT_PATH;
    TTF_Font* font = TTF_OpenFont(path, pixelSize);
    // A font that does not open is remembered as missing, so it is not tried again every frame.
    if (!font && !reportedFontFailure_) {
        log_.Error(std::string("cannot open the font ") + path + ": " + TTF_GetError());
        reportedFontFailure_ = true;
    }
    fonts_[{pixelSize, bold}] = font;
    return font;
}

TextTexture TextCache::Render(const TextRequest& r) {
    TTF_Font* font = Font(r.pixelSize, r.bold);
    if (!font) return {};
    // The alignment is state of the font, which requests share, so it is set before each render.
    TTF_SetFontWrappedAlign(font, WrappedAlign(r.align));
    const SDL_Color opaque{r.color.r, r.color.g, r.color.b, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, r.text.c_str(), opaque, static_cast<Uint32>(std::max(r.wrapWidth, 0)));
    if (!surface) return {};
    TextTexture t{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    if (t.texture) {
        ++stats_.textureCreations;
        ++stats_.textureUploads;
    }
    SDL_FreeSurface(surface);
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return t;
}

TextTexture TextCache::Get(const TextRequest& request) {
    if (!ready_ || request.text.empty() || request.pixelSize <= 0) return {};
    std::string key = KeyOf(request);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without invalidating its iterator, so the index entry stays
        // right.
        recent_.splice(recent_.begin(), recent_, it->second);
        it->second->frame = frame_;
        return it->second->rendered;
    }
    const TextTexture rendered = Render(request);
    // A failed render is not remembered: the same request tries again on its next call.
    if (!rendered.texture) return {};
    recent_.push_front({key, rendered, frame_});
    index_[std::move(key)] = recent_.begin();
    pixels_ += static_cast<int64_t>(rendered.width) * rendered.height;
    Evict();
    return rendered;
}

void TextCache::FitBudget(int canvasWidth, int canvasHeight) {
    // Widened before multiplying so that a large canvas cannot overflow an int; 1080 x 1920 gives
    // 1036800 pixels.
    budget_ = static_cast<int64_t>(std::max(canvasWidth, 1)) * std::max(canvasHeight, 1) / 2;
    Evict();
}

void TextCache::Evict() {
    // The back was drawn longest ago, so once it counts as lately drawn, so does everything before
    // it.
    while (!recent_.empty() && !DrawnLately(recent_.back().frame, frame_) &&
           (recent_.size() > kMaxTextures || pixels_ > budget_)) {
        const Entry& last = recent_.back();
        pixels_ -= static_cast<int64_t>(last.rendered.width) * last.rendered.height;
        SDL_DestroyTexture(last.rendered.texture);
        index_.erase(last.key);
        recent_.pop_back();
    }
}

}  // namespace frontend

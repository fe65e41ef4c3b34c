#pragma once
// Text drawn with SDL2_ttf: fonts opened per (pixel size, bold) and rendered lines kept as
// textures, least recently used first out, so a text that changes every frame (a score) costs
// one render per new value and the cache never grows past its bounds: a number of textures,
// and half a canvas of pixels. Without a GPU a texture is plain memory, and every run leaves a
// text or two behind that is never shown again (its run code, its score): by count alone the
// cache grew by a tenth of a megabyte a run, towards 30 MB, and with a whole canvas it still
// grew by 3 MB over twenty runs before it levelled. A screen's texts, with the main menu's
// under them, come to about half a canvas; texts drawn lately are never dropped
// (drawn_lately.h), so only a screen shown again after others renders its texts again, once.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/ui_text.h"
#include "frontend/drawn_lately.h"
#include "frontend/render_stats.h"

namespace frontend {

struct TextRequest {
    std::string text;
    int pixelSize = 16;
    bool bold = false;
    SDL_Color color{255, 255, 255, 255};  // alpha is applied when drawing, not cached
    int wrapWidth = 0;                    // pixels; 0: break at newlines only
    engine::TextAlign align = engine::TextAlign::Left;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    static constexpr size_t kMaxTextures = 256;
    static constexpr size_t kMaxFonts = 24;

    TextCache(SDL_Renderer* renderer, engine::Log& log, RenderStats& stats);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Null texture for empty text or when no font could be opened.
    TextTexture Get(const TextRequest& request);
    // Sizes the pixel budget by the canvas drawn into (1080 x 1920 until then): half of it;
    // drops the oldest texts over it.
    void FitBudget(int canvasWidth, int canvasHeight);
    // Pixels held in rendered texts now.
    int64_t Pixels() const { return pixels_; }
    // A new frame: texts it draws count as drawn lately.
    void BeginFrame() { ++frame_; }

private:
    struct Entry {
        std::string key;
        TextTexture rendered;
        uint64_t frame;  // the last frame that drew it
    };

    TTF_Font* Font(int pixelSize, bool bold);
    void CloseFonts();
    TextTexture Render(const TextRequest& request);
    void Evict();

    SDL_Renderer* renderer_;
    engine::Log& log_;
    RenderStats& stats_;
    bool ready_ = false;
    bool reportedFontFailure_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::list<Entry> recent_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    int64_t pixels_ = 0;
    int64_t budget_ = 1080 * 1920 / 2;
    uint64_t frame_ = 0;
};

}  // namespace frontend

#pragma once
// Text drawn with SDL2_ttf: fonts opened per (pixel size, bold) and rendered lines kept as
// textures, least recently used first out, so a text that changes every frame (a score) costs
// one render per new value and the cache never grows past its bound.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/ui_text.h"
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

private:
    struct Entry {
        std::string key;
        TextTexture rendered;
    };

    TTF_Font* Font(int pixelSize, bool bold);
    void CloseFonts();
    TextTexture Render(const TextRequest& request);

    SDL_Renderer* renderer_;
    engine::Log& log_;
    RenderStats& stats_;
    bool ready_ = false;
    bool reportedFontFailure_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::list<Entry> recent_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace frontend

#pragma once
// The rounded face of a button, over the darker lip along its bottom edge. A renderer without a
// GPU fills each rounded rectangle as a fan of triangles, which costs it far more than copying
// pixels: the shop's twenty cards spent most of its frame there. So a button's picture is made
// once, in a texture of its own, from the pixels the same triangles cover at the same place (a
// software renderer's triangles are not the same pixels moved when moved), and copied 1:1 from
// then on. An opaque button's copy puts down exactly the pixels
// the triangles would, its fully opaque middle without blending; a translucent one (a card not
// for sale) is one blend of the face over the lip, which differs from blending the two in turn
// by the rounding of a step of colour.
//
// Faces are kept least recently used first out within a budget of a canvas of pixels; faces
// drawn lately are never dropped (drawn_lately.h).
#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "frontend/render_stats.h"

namespace frontend {

// The face and its lip as triangles, straight into the current render target.
void DrawButtonTriangles(SDL_Renderer* sdl, RenderStats& stats, const SDL_FRect& r, SDL_Color c);

class ButtonFaces {
public:
    ButtonFaces(SDL_Renderer* renderer, RenderStats& stats) : renderer_(renderer), stats_(stats) {}
    ButtonFaces(const ButtonFaces&) = delete;
    ButtonFaces& operator=(const ButtonFaces&) = delete;
    ~ButtonFaces();

    // Draws the button over `r` into the current render target.
    void Draw(const SDL_FRect& r, SDL_Color c);
    void FitBudget(int canvasWidth, int canvasHeight) {
        budget_ = static_cast<int64_t>(canvasWidth) * canvasHeight;
    }
    void BeginFrame();
    size_t Count() const { return faces_.size(); }

private:
    struct Key {
        uint32_t x, y, width, height;  // the floats' bits
        uint32_t color;                // 0xRRGGBBAA
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Face {
        Key key;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        SDL_Rect opaque{};  // copied without blending
        uint64_t frame = 0;
    };

    const Face* Find(const Key& key);
    const Face* Make(const Key& key, const SDL_FRect& r, SDL_Color c);
    // The pixels of `area` that a rounded rectangle's triangles cover, drawn on the scratch
    // texture; empty when they cannot be read back.
    std::vector<bool> Mask(const SDL_FRect& r, float radius, const SDL_Rect& area);
    bool FitScratch(int width, int height);
    void Evict();

    SDL_Renderer* renderer_;
    RenderStats& stats_;
    std::list<Face> faces_;  // most recently used first
    std::unordered_map<Key, std::list<Face>::iterator, KeyHash> index_;
    int64_t pixels_ = 0;
    int64_t budget_ = 1080 * 1920;
    uint64_t frame_ = 0;
    SDL_Texture* scratch_ = nullptr;
    int scratchWidth_ = 0;
    int scratchHeight_ = 0;
};

}  // namespace frontend

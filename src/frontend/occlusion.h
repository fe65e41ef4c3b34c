#pragma once
// What later opaque fills hide. A screen over the main menu (the shop, the badges) is a panel of
// one opaque colour over most of the canvas, with a frame drawn as a larger fill under a smaller
// one: a renderer without a GPU paid for every pixel of the menu under the panel and of each
// fill under the next, 4.6 canvases a frame. So a picture entirely under a later opaque fill is
// not drawn, and an opaque fill is drawn only where no later one covers it.
//
// Only what is certainly hidden is left out: a fill covers exactly the pixels the software
// renderer fills for it (FillPixels), and anything else counts as reaching kMargin pixels past
// its rectangle. The frame comes out the same, pixel for pixel.
#include <SDL.h>

#include <vector>

namespace frontend {

// The pixels SDL's software renderer fills for `r`: from the truncated corner, the truncated
// size, at least one pixel.
SDL_Rect FillPixels(const SDL_FRect& r);

class Occluders {
public:
    static constexpr int kMargin = 2;
    // Fills smaller than this many pixels are not worth checking against.
    static constexpr int kMinArea = 64 * 64;
    // A fill cut into more parts than this is drawn whole.
    static constexpr size_t kMaxParts = 8;

    // An opaque fill drawn after everything asked about from now on.
    void Add(const SDL_Rect& fill);
    // Whether a picture over `bounds` is certainly under one of the fills.
    bool Hide(const SDL_FRect& bounds) const;
    // The parts of an opaque fill that no fill added covers: none when it is hidden, itself
    // alone when it is not covered or would be cut too finely.
    std::vector<SDL_Rect> Uncovered(const SDL_Rect& fill) const;

private:
    std::vector<SDL_Rect> fills_;
};

}  // namespace frontend

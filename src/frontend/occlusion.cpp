#include "frontend/occlusion.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

bool Contains(const SDL_Rect& outer, int x0, int y0, int x1, int y1) {
    return x0 >= outer.x && y0 >= outer.y && x1 <= outer.x + outer.w && y1 <= outer.y + outer.h;
}

// `r` minus `hole`, as up to four rectangles: the rows above and below it, then the columns
// beside it.
void Subtract(const SDL_Rect& r, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
    SDL_Rect overlap;
    if (!SDL_IntersectRect(&r, &hole, &overlap)) {
        out.push_back(r);
        return;
    }
    const int right = r.x + r.w;
    const int bottom = r.y + r.h;
    const int holeRight = overlap.x + overlap.w;
    const int holeBottom = overlap.y + overlap.h;
    if (overlap.y > r.y) out.push_back({r.x, r.y, r.w, overlap.y - r.y});
    if (holeBottom < bottom) out.push_back({r.x, holeBottom, r.w, bottom - holeBottom});
    if (overlap.x > r.x) out.push_back({r.x, overlap.y, overlap.x - r.x, overlap.h});
    if (holeRight < right) out.push_back({holeRight, overlap.y, right - holeRight, overlap.h});
}

}  // namespace

SDL_Rect FillPixels(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
            std::max(static_cast<int>(r.h), 1)};
}

void Occluders::Add(const SDL_Rect& fill) {
    if (fill.w * fill.h >= kMinArea) fills_.push_back(fill);
}

bool Occluders::Hide(const SDL_FRect& bounds) const {
    const int x0 = static_cast<int>(std::floor(bounds.x)) - kMargin;
    const int y0 = static_cast<int>(std::floor(bounds.y)) - kMargin;
    const int x1 = static_cast<int>(std::ceil(bounds.x + bounds.w)) + kMargin;
    const int y1 = static_cast<int>(std::ceil(bounds.y + bounds.h)) + kMargin;
    return std::any_of(fills_.begin(), fills_.end(),
                       [&](const SDL_Rect& f) { return Contains(f, x0, y0, x1, y1); });
}

std::vector<SDL_Rect> Occluders::Uncovered(const SDL_Rect& fill) const {
    std::vector<SDL_Rect> parts{fill};
    std::vector<SDL_Rect> next;
    for (const SDL_Rect& hole : fills_) {
        next.clear();
        for (const SDL_Rect& part : parts) Subtract(part, hole, next);
        if (next.size() > kMaxParts) return {fill};
        parts.swap(next);
        if (parts.empty()) break;
    }
    return parts;
}

}  // namespace frontend

/*
 * Finds the fill that dims the canvas and works its effect into the colours drawn below it.
 * FindDim's index is meant for DarkenUnder, which does nothing for the not-found value
 * items.size(). The fill and the items after it stay in the list unchanged, so leaving the fill
 * out is up to the caller.
 */
#include "frontend/dim_under.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_list.h"
#include "frontend/sdl_color.h"

namespace frontend {

namespace {

bool DimsTheWholeCanvas(const engine::UIDrawItem& item) {
    const SDL_Color c = ToSdl(item.color);
    const engine::Rect& r = item.rect;
    return item.kind == engine::UIDrawKind::Image && !item.sprite && c.r == 0 && c.g == 0 &&
           c.b == 0 && c.a > 0 && c.a < 255 && r.x <= 0.0f && r.y <= 0.0f &&
           r.x + r.width >= engine::Canvas::kWidth && r.y + r.height >= engine::Canvas::kHeight;
}

// Adding 127 rounds to the nearest step instead of down: 200 kept at 155 is 31127 / 255 = 122,
// where plain division would give 121.
Uint8 Scaled(Uint8 v, int keep) { return static_cast<Uint8>((v * keep + 127) / 255); }

void Darken(SDL_Color& c, int keep) {
    c.r = Scaled(c.r, keep);
    c.g = Scaled(c.g, keep);
    c.b = Scaled(c.b, keep);
}

void Darken(engine::Color& c, float keep) {
    c.r *= keep;
    c.g *= keep;
    c.b *= keep;
}

}  // namespace

size_t FindDim(const std::vector<engine::UIDrawItem>& items) {
    for (size_t i = items.size(); i > 0; --i) {
        if (DimsTheWholeCanvas(items[i - 1])) return i - 1;
    }
    return items.size();
}

void DarkenUnder(WorldFrame& world, std::vector<engine::UIDrawItem>& items, size_t dim) {
    if (dim >= items.size()) return;
    // What the fill leaves of the colour under it, in the fill's own steps of 1/255.
    const int keep = 255 - ToSdl(items[dim].color).a;
    Darken(world.background, keep);
    for (WorldDraw& d : world.draws) Darken(d.draw.tint, keep);
    for (size_t i = 0; i < dim; ++i) {
        Darken(items[i].color, keep / 255.0f);
        Darken(items[i].fillColor, keep / 255.0f);
    }
}

}  // namespace frontend

#include "frontend/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "frontend/sdl_color.h"
#include "frontend/sprite_draw.h"

namespace frontend {

namespace {

struct Mapping {
    // Pixels per canvas unit, across and down separately; font sizes and the focus ring's
    // thickness follow sy alone.
    float sx;
    float sy;

    // Canvas y grows upwards from the bottom edge and SDL's downwards from the top, so the pixel
    // top comes from the rectangle's upper edge. On a 540 x 960 target, x 100, y 200, 300 x 80
    // becomes x 50, y (1920 - 200 - 80) * 0.5 = 820, 150 x 40.
    SDL_FRect ToPixels(const engine::Rect& r) const {
        return {r.x * sx, (engine::Canvas::kHeight - r.y - r.height) * sy, r.width * sx,
                r.height * sy};
    }
};

// An opaque fill needs no blending, which a renderer without a GPU pays for per pixel.
SDL_BlendMode FillBlend(SDL_Color c) {
    return c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// One white pixel: a large translucent fill (a menu's dimming of the run behind it) is drawn as
// this sprite's sized copy, because the renderer's blended fill goes pixel by pixel. It is
// tiled, each tile the pixel stretched, so the copy is one small block however large the fill
// (and no larger than a small one).
const engine::Sprite& WhitePixel() {
    // Static because SpriteTextures keys its entries by the sprite's address, which therefore has
    // to stay valid and the same from frame to frame.
    static const engine::Sprite white{.width = 1, .height = 1, .pixels = {0xFFFFFFFFu}};
    return white;
}

void FillRect(SDL_Renderer* sdl, RenderStats& stats, SpriteTextures& sprites, const SDL_FRect& r,
              SDL_Color c) {
    // The limit is 1024 pixels: a translucent 40 x 20 fill (800) is still filled directly, a 40 x
    // 30 one (1200) goes through the sprite.
    if (c.a != 255 && r.w * r.h >= SpriteTextures::kMinSizedArea) {
        constexpr float kSide = SpriteTextures::kBlockSide;
        // A tile is never larger than the fill itself: 600 x 100 pixels are covered with tiles of
        // 256 x 100.
        DrawSprite(sdl, sprites, stats, WhitePixel(),
                   {.dst = r,
                    .tint = c,
                    .tileWidth = std::min(kSide, r.w),
                    .tileHeight = std::min(kSide, r.h)});
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl, FillBlend(c));
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    ++stats.drawCalls;
    SDL_RenderFillRectF(sdl, &r);
}

struct PlacedText {
    TextTexture t;
    SDL_FRect dst;
};

PlacedText PlaceText(TextCache& texts, const engine::UIDrawItem& item, const SDL_FRect& r,
                     float scale) {
    const TextTexture t = texts.Get(TextRequestFor(item, r.w, scale));
    if (!t.texture) return {t, {}};
    float x = r.x;
    if (item.alignment == engine::TextAlign::Center) x = r.x + (r.w - t.width) / 2.0f;
    if (item.alignment == engine::TextAlign::Right) x = r.x + r.w - t.width;
    return {t,
            {std::round(x), std::round(r.y + (r.h - t.height) / 2.0f), float(t.width),
             float(t.height)}};
}

void DrawText(SDL_Renderer* sdl, RenderStats& stats, TextCache& texts,
              const engine::UIDrawItem& item, const SDL_FRect& r, float scale) {
    const SDL_Color c = ToSdl(item.color);
    const auto [t, dst] = PlaceText(texts, item, r, scale);
    if (!t.texture) return;
    SDL_SetTextureAlphaMod(t.texture, c.a);
    ++stats.drawCalls;
    SDL_RenderCopyF(sdl, t.texture, nullptr, &dst);
}

// The keyboard or controller focus: a bright ring just outside the button, thick enough to see
// on a phone-sized window.
void DrawFocusRing(SDL_Renderer* sdl, RenderStats& stats, SpriteTextures& sprites,
                   const SDL_FRect& r, float scale) {
    const float t = std::max(3.0f, 10.0f * scale);
    const SDL_Color ring{255, 226, 120, 235};
    // The top and bottom strips take the corners and the side strips only the button's height.
    // Overlapping strips would blend twice and show brighter corners, since the ring is slightly
    // translucent.
    const SDL_FRect sides[4] = {{r.x - t, r.y - t, r.w + 2 * t, t},
                                {r.x - t, r.y + r.h, r.w + 2 * t, t},
                                {r.x - t, r.y, t, r.h},
                                {r.x + r.w, r.y, t, r.h}};
    for (const SDL_FRect& side : sides) FillRect(sdl, stats, sprites, side, ring);
}

// How many items from `first` on are pictures of one size over the rectangle of the first.
size_t StackLength(const std::vector<engine::UIDrawItem>& items, size_t first) {
    const engine::UIDrawItem& base = items[first];
    // The result is at least 1, so the caller can always count the item itself. Tints may differ
    // within a stack; only rectangle and picture size must match.
    if (base.kind != engine::UIDrawKind::Image || !base.sprite) return 1;
    size_t n = 1;
    while (first + n < items.size()) {
        const engine::UIDrawItem& next = items[first + n];
        if (next.kind != engine::UIDrawKind::Image || !next.sprite || !(next.rect == base.rect) ||
            next.sprite->width != base.sprite->width ||
            next.sprite->height != base.sprite->height) {
            break;
        }
        ++n;
    }
    return n;
}

bool OpaqueFill(const engine::UIDrawItem& item) {
    return item.kind == engine::UIDrawKind::Image && !item.sprite && ToSdl(item.color).a == 255;
}

void FillParts(SDL_Renderer* sdl, RenderStats& stats, const std::vector<SDL_Rect>& parts,
               SDL_Color c) {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    stats.drawCalls += parts.size();
    SDL_RenderFillRects(sdl, parts.data(), static_cast<int>(parts.size()));
}

}  // namespace

Covered FindCovered(const std::vector<engine::UIDrawItem>& items, const UIPaint& paint) {
    const Mapping map{paint.width / engine::Canvas::kWidth, paint.height / engine::Canvas::kHeight};
    Covered covered{std::vector<bool>(items.size(), false),
                    std::vector<std::vector<SDL_Rect>>(items.size()),
                    {}};
    for (size_t i = items.size(); i > 0; --i) {
        const engine::UIDrawItem& item = items[i - 1];
        const SDL_FRect r = map.ToPixels(item.rect);
        if (OpaqueFill(item)) {
            const SDL_Rect pixels = FillPixels(r);
            std::vector<SDL_Rect> parts = covered.fills.Uncovered(pixels);
            covered.hidden[i - 1] = parts.empty();
            if (parts.size() != 1 || !SDL_RectEquals(&parts[0], &pixels)) {
                covered.parts[i - 1] = std::move(parts);
            }
            covered.fills.Add(pixels);
            continue;
        }
        SDL_FRect bounds = r;
        if (item.kind == engine::UIDrawKind::Text) {
            const PlacedText placed = PlaceText(paint.texts, item, r, map.sy);
            if (placed.t.texture) bounds = placed.dst;
        }
        covered.hidden[i - 1] = covered.fills.Hide(bounds);
    }
    return covered;
}

// Sizes round to the nearest pixel, 25 units at 0.5 becoming 13. The wrap width is kept at 1 or
// more because 0 would turn wrapping off.
TextRequest TextRequestFor(const engine::UIDrawItem& item, float boxWidth, float scale) {
    return {item.text,
            static_cast<int>(std::lround(item.fontSize * scale)),
            item.bold,
            ToSdl(item.color),
            std::max(1, static_cast<int>(boxWidth)),
            item.alignment};
}

void PaintUIItems(const std::vector<engine::UIDrawItem>& items, size_t first, size_t last,
                  const UIPaint& paint) {
    SDL_Renderer* sdl = paint.sdl;
    SpriteTextures& sprites = paint.sprites;
    RenderStats& stats = paint.stats;
    const Mapping map{paint.width / engine::Canvas::kWidth, paint.height / engine::Canvas::kHeight};
    last = std::min(last, items.size());
    for (size_t index = first; index < last; ++index) {
        const engine::UIDrawItem& item = items[index];
        const Covered* covered = paint.covered;
        if (covered && covered->hidden[index]) continue;
        const SDL_FRect r = map.ToPixels(item.rect);
        if (covered && !covered->parts[index].empty()) {
            FillParts(sdl, stats, covered->parts[index], ToSdl(item.color));
            continue;
        }
        const size_t n = std::min(StackLength(items, index), last - index);
        if (n > 1 && r.w * r.h >= LayerFlattener::kMinArea) {
            std::vector<Layer> stack;
            for (size_t k = 0; k < n; ++k) {
                stack.push_back({items[index + k].sprite, ToSdl(items[index + k].color)});
            }
            if (const engine::Sprite* flat = paint.layers.Flatten(stack)) {
                DrawSprite(sdl, sprites, stats, *flat, {.dst = r});
                index += n - 1;
                continue;
            }
        }
        const SDL_Color c = ToSdl(item.color);
        switch (item.kind) {
            case engine::UIDrawKind::Image:
                if (item.sprite) {
                    DrawSprite(sdl, sprites, stats, *item.sprite, {.dst = r, .tint = c});
                } else {
                    FillRect(sdl, stats, sprites, r, c);
                }
                break;
            case engine::UIDrawKind::Button:
                paint.faces.Draw(r, c);
                break;
            case engine::UIDrawKind::Slider: {
                FillRect(sdl, stats, sprites, r, c);
                const SDL_FRect fill{r.x, r.y, r.w * std::clamp(item.value, 0.0f, 1.0f), r.h};
                if (item.fillSprite) {
                    DrawSprite(sdl, sprites, stats, *item.fillSprite,
                               {.dst = fill, .tint = ToSdl(item.fillColor)});
                } else {
                    FillRect(sdl, stats, sprites, fill, ToSdl(item.fillColor));
                }
                break;
            }
            case engine::UIDrawKind::Text:
                DrawText(sdl, stats, paint.texts, item, r, map.sy);
                break;
        }
    }
}

void PaintFocus(const engine::Scene& scene, const UIPaint& paint) {
    const engine::SceneObject* focused = scene.UI().Focused();
    if (!focused) return;
    // The same mapping as for the items, so the ring lines up with the button as painted.
    const Mapping map{paint.width / engine::Canvas::kWidth, paint.height / engine::Canvas::kHeight};
    DrawFocusRing(paint.sdl, paint.stats, paint.sprites, map.ToPixels(engine::LayoutRect(*focused)),
                  map.sy);
}

}  // namespace frontend

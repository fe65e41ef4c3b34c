#include "frontend/world_painter.h"

#include <algorithm>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "frontend/sdl_color.h"
#include "frontend/sprite_draw.h"

namespace frontend {

namespace {

struct Item {
    const engine::SpriteRenderer* sprite;
    bool ghost;
};

struct Visible {
    const engine::Camera* camera = nullptr;
    std::vector<Item> sprites;  // tree order
};

// How a ghost differs from the hero it copies: a pale blue, and mostly see-through.
constexpr SDL_Color kGhostTint{150, 205, 255, 255};
constexpr float kGhostOpacity = 0.45f;

// Walks depth first, parents before children. A destroyed or inactive object hides its whole
// subtree, while a disabled component hides only itself. The first active camera met is kept and
// later ones are ignored.
void Collect(const engine::SceneObject& object, Visible& out, bool ghost = false) {
    if (object.Destroyed() || !object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        if (!c->ActiveAndEnabled()) continue;
        if (const auto* sr = engine::ComponentCast<engine::SpriteRenderer>(c.get());
            sr && sr->sprite) {
            out.sprites.push_back({sr, ghost});
        } else if (const auto* cam = engine::ComponentCast<engine::Camera>(c.get());
                   cam && !out.camera) {
            out.camera = cam;
        }
    }
    for (const auto& child : object.Children()) Collect(*child, out, ghost);
}

// The object's world position with its body's interpolation applied; children of a body move
// with it.
engine::Vec2 DrawPosition(const engine::SceneObject& object, float alpha) {
    const engine::Vec2 p = object.Position();
    const engine::RigidBody* body = object.GetInParents<engine::RigidBody>();
    if (!body || !body->Body() || body->Type() == engine::BodyType::Static) return p;
    // Adds the body's offset between its interpolated and its current position. With the body at x
    // = 10 but interpolated to 9.5, a child at 12 is drawn at 11.5.
    return p + body->InterpolatedPosition(alpha) - body->Object().Position();
}

}  // namespace

WorldFrame CollectWorld(const engine::Scene& scene, int width, int height, const GhostHero* ghost) {
    Visible visible;
    for (const auto& root : scene.Roots()) Collect(*root, visible);
    if (ghost && ghost->scene && ghost->hero) {
        // The ghost gets its own Visible so that a camera below the hero cannot become this
        // scene's camera. Its sprites go in last, so at equal sortingOrder the stable sort leaves
        // them in front of the scene's own.
        Visible ghostly;
        Collect(*ghost->hero, ghostly, true);
        visible.sprites.insert(visible.sprites.end(), ghostly.sprites.begin(),
                               ghostly.sprites.end());
    }
    WorldFrame frame;
    const engine::Color background =
        visible.camera ? visible.camera->background : engine::Color::Black();
    frame.background = ToSdl(background);
    frame.background.a = 255;
    // Without a usable camera the frame still carries a background, so painting it clears the
    // canvas.
    if (!visible.camera || visible.camera->halfHeight <= 0.0f) return frame;

    std::stable_sort(visible.sprites.begin(), visible.sprites.end(),
                     [](const Item& a, const Item& b) {
                         return a.sprite->sortingOrder < b.sprite->sortingOrder;
                     });
    const engine::Camera& camera = *visible.camera;
    const float sx = width / engine::Canvas::kWidth;
    const float sy = height / engine::Canvas::kHeight;
    // Sprite sizes use the vertical scale on both axes, while positions use each axis's own. The
    // two agree only while width and height keep the canvas's proportions.
    const float unitsToPixels = camera.PixelsPerUnit() * sy;
    const float alpha = scene.InterpolationAlpha();
    // The ghost's bodies are stepped by their own scene, so they are interpolated with that
    // scene's alpha.
    const float ghostAlpha = ghost && ghost->scene ? ghost->scene->InterpolationAlpha() : 0.0f;
    for (const Item& item : visible.sprites) {
        const engine::SpriteRenderer* sr = item.sprite;
        const engine::SceneObject& object = sr->Object();
        const engine::Vec2 size = sr->WorldSize();
        const float w = size.x * unitsToPixels;
        const float h = size.y * unitsToPixels;
        const engine::Vec2 c =
            camera.WorldToCanvas(DrawPosition(object, item.ghost ? ghostAlpha : alpha));
        const float px = c.x * sx;
        // Canvas y grows upwards and SDL's grows downwards.
        const float py = (engine::Canvas::kHeight - c.y) * sy;
        // Off screen whatever the rotation: the pivot is nearer than the diagonal to every corner.
        const float reach = w + h;
        if (w <= 0.0f || h <= 0.0f || px + reach < 0 || px - reach > width || py + reach < 0 ||
            py - reach > height) {
            continue;
        }
        // The pivot is a fraction of the size, measured from the bottom left. With pivot.y = 0.25
        // and h = 80, the rectangle's top lies 60 pixels above the pivot point.
        const engine::Vec2 pivot = sr->sprite->pivot;
        WorldDraw out{.sprite = sr->sprite,
                      .draw = {.dst = {px - pivot.x * w, py - (1.0f - pivot.y) * h, w, h}}};
        const engine::Vec2 scale = object.WorldScale();
        // A flip flag and a negative scale cancel each other: flipX with scale.x = -1 draws
        // unmirrored.
        if (sr->flipX != (scale.x < 0.0f)) out.flip |= SDL_FLIP_HORIZONTAL;
        if (sr->flipY != (scale.y < 0.0f)) out.flip |= SDL_FLIP_VERTICAL;
        SDL_Color& tint = out.draw.tint;
        tint = ToSdl(sr->color);
        if (item.ghost) {
            // The product is computed as int, so it cannot overflow a Uint8: red 200 becomes 200 *
            // 150 / 255 = 117. An opaque sprite ends with alpha 114.
            tint.r = static_cast<Uint8>(tint.r * kGhostTint.r / 255);
            tint.g = static_cast<Uint8>(tint.g * kGhostTint.g / 255);
            tint.b = static_cast<Uint8>(tint.b * kGhostTint.b / 255);
            tint.a = static_cast<Uint8>(static_cast<float>(tint.a) * kGhostOpacity);
        }
        // Tiled pieces are never rotated or mirrored.
        out.plain = sr->tiled || (out.flip == SDL_FLIP_NONE && object.Rotation() == 0.0f);
        // An upright piece is off screen by its own rectangle: the tower's walls behind the
        // rooms are large, and most of the widest floor's lie beside the view.
        const SDL_FRect& at = out.draw.dst;
        if (out.plain &&
            (at.x + at.w <= 0.0f || at.x >= width || at.y + at.h <= 0.0f || at.y >= height)) {
            continue;
        }
        if (sr->tiled) {
            // A tile has the sprite's natural size, whatever the size of the area it fills: 64
            // pixels at 32 per unit are 2 units, or 100 canvas pixels at 50 pixels per unit.
            out.draw.tileWidth = sr->sprite->width / sr->sprite->pixelsPerUnit * unitsToPixels;
            out.draw.tileHeight = sr->sprite->height / sr->sprite->pixelsPerUnit * unitsToPixels;
            if (out.draw.tileWidth <= 0.0f || out.draw.tileHeight <= 0.0f) continue;
        }
        // Our rotation turns counter-clockwise with y up; SDL's turns clockwise with y down.
        out.angle = -object.Rotation();
        // Relative to the rectangle's top left corner, as SDL expects. It is the same offset that
        // was subtracted for `dst`, so the sprite turns about its pivot at (px, py).
        out.centre = {pivot.x * w, (1.0f - pivot.y) * h};
        frame.draws.push_back(out);
    }
    return frame;
}

void HideCovered(WorldFrame& world, const Occluders& fills) {
    std::erase_if(world.draws,
                  [&](const WorldDraw& d) { return d.plain && fills.Hide(d.draw.dst); });
}

void PaintWorld(const WorldFrame& world, SDL_Renderer* sdl, SpriteTextures& textures,
                RenderStats& stats) {
    const SDL_Color bg = world.background;
    SDL_SetRenderDrawColor(sdl, bg.r, bg.g, bg.b, 255);
    // Clears the whole current target, so this has to come before the sprites.
    SDL_RenderClear(sdl);
    for (const WorldDraw& d : world.draws) {
        if (d.plain) {
            DrawSprite(sdl, textures, stats, *d.sprite, d.draw);
            continue;
        }
        SDL_Texture* texture = textures.Get(*d.sprite);
        // A sprite without a texture is left out and not counted as a draw call.
        if (!texture) continue;
        // SDL keeps colour and alpha on the texture until they are changed, so each copy sets its
        // own first.
        SDL_SetTextureColorMod(texture, d.draw.tint.r, d.draw.tint.g, d.draw.tint.b);
        SDL_SetTextureAlphaMod(texture, d.draw.tint.a);
        ++stats.drawCalls;
        SDL_RenderCopyExF(sdl, texture, nullptr, &d.draw.dst, d.angle, &d.centre,
                          static_cast<SDL_RendererFlip>(d.flip));
    }
}

}  // namespace frontend

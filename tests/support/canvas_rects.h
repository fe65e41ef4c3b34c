#pragma once
// Where things stand on the 1080 x 1920 canvas the screens are laid out on: a UI object's
// rectangle, and the hero's picture as the game camera shows it. The window scales the canvas as
// a whole (letterboxed, never stretched), so what holds on the canvas holds in every window,
// 360 x 640 as well as 1080 x 1920.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace testing_support {

inline engine::Rect CanvasRectOf(const engine::SceneObject& object) {
    const auto* rect = object.Get<engine::UIRect>();
    EXPECT_NE(rect, nullptr) << object.Name();
    return rect ? rect->WorldRect() : engine::Rect{};
}

// The drawn picture of the sprite on `object` on the canvas, as `camera` shows it.
inline engine::Rect SpriteCanvasRect(const engine::Camera& camera,
                                     const engine::SceneObject& object) {
    const auto* sprite = object.Get<engine::SpriteRenderer>();
    EXPECT_TRUE(sprite && sprite->sprite) << object.Name() << " has no sprite";
    if (!sprite || !sprite->sprite) return {};
    const engine::Vec2 size = sprite->WorldSize();
    const engine::Vec2 pivot = sprite->sprite->pivot;
    const engine::Vec2 at = object.Position();
    const engine::Vec2 low =
        camera.WorldToCanvas({at.x - pivot.x * size.x, at.y - pivot.y * size.y});
    const engine::Vec2 high =
        camera.WorldToCanvas({at.x + (1.0f - pivot.x) * size.x, at.y + (1.0f - pivot.y) * size.y});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

inline const engine::Camera* GameCamera(engine::Scene& scene) {
    const engine::SceneObject* cameraObject = scene.Find("Main Camera");
    EXPECT_NE(cameraObject, nullptr);
    return cameraObject ? cameraObject->Get<engine::Camera>() : nullptr;
}

// The drawn picture of the hero (its character sprite that shows) on the canvas.
inline engine::Rect HeroCanvasRect(engine::Scene& scene) {
    const engine::Camera* camera = GameCamera(scene);
    const engine::SceneObject* hero = scene.Find("Player");
    EXPECT_TRUE(camera && hero);
    if (!camera || !hero) return {};
    for (const auto& child : hero->Children()) {
        const auto* sprite = child->Get<engine::SpriteRenderer>();
        if (!sprite || !child->ActiveInHierarchy() || !sprite->sprite) continue;
        return SpriteCanvasRect(*camera, *child);
    }
    ADD_FAILURE() << "no character sprite of the hero shows";
    return {};
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace testing_support

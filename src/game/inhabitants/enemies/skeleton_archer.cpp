#include "game/inhabitants/enemies/skeleton_archer.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "game/inhabitants/enemies/arrow.h"
#include "game/inhabitants/enemies/enemy_pause.h"
#include "game/inhabitants/enemies/skeleton_archer_sprite.h"

namespace game {

namespace {

constexpr float kPi = 3.1415927f;

// The sprite component lives on a child; the root hands it the hero.
SkeletonArcherSprite* FindSprite(const engine::SceneObject& root) {
    for (const auto& child : root.Children()) {
        // A destroyed child can still be in the list, so it is passed over; the first live child
        // with the component wins.
        if (child->Destroyed()) continue;
        if (auto* sprite = child->Get<SkeletonArcherSprite>()) return sprite;
    }
    return nullptr;
}

}  // namespace

void SkeletonArcher::Start() {
    if (SkeletonArcherSprite* sprite = FindSprite(Object())) sprite->player = player;
}

float SkeletonArcher::ArrowAngle(engine::Vec2 d) {
    // arctan(0 / 0) has no value: a NaN rotation must never reach the physics.
    if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
    // The quotient folds opposite aims together: (1, 1) and (-1, -1) both give 45 degrees, so
    // ShootArrow must flip the sprite for a hero on the left. Straight up or down divides by zero,
    // and the arctangent of that infinity is 90 or -90 degrees.
    return std::atan(d.y / d.x) * 180.0f / kPi;
}

engine::Vec2 SkeletonArcher::ArrowImpulse(engine::Vec2 d) {
    const float length = d.Length();
    // Keeps the division below away from zero. For d = (3, 4) the length is 5 and the result (2.4,
    // 3.2), whose length is 4.
    if (length <= kAimEpsilon) return {};
    return d * (kArrowImpulse / length);
}

void SkeletonArcher::ShootArrow() {
    REQUIRE_REF(uiManager);
    REQUIRE_REF(player);
    if (EnemiesPaused(*uiManager, player)) return;
    const engine::Vec2 at = Object().Position();
    const engine::Vec2 d = player->Position() - at;
    engine::SceneObject& arrow = GetScene().Clone(arrowPrefab, at);
    arrow.SetRotation(ArrowAngle(d));
    if (auto* body = arrow.Require<engine::RigidBody>()) body->AddImpulse(ArrowImpulse(d));
    if (auto* shot = arrow.Require<Arrow>()) shot->player = player;
    if (at.x > player->Position().x) {
        if (auto* sprite = arrow.Require<engine::SpriteRenderer>()) sprite->flipX = true;
    }
    PlayNearHero(bowSound, Object(), player);
}

void SkeletonArcher::DelayedShootArrow() {
    CallLater(kShotDelay, [this] { ShootArrow(); });
}

}  // namespace game

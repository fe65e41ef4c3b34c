#include "game/inhabitants/particles/shield_of_deflection_object.h"

#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"

namespace game {

float ShieldOfDeflectionObject::BadgeCooldown() const {
    REQUIRE_REF_OR(shieldOfDeflectionBadge, cooldown);
    const auto* badge = shieldOfDeflectionBadge->Get<BadgeUpgrade>();
    return badge ? badge->ValueOf(badge_balance::BadgeStat::shieldRecharge, cooldown) : cooldown;
}

void ShieldOfDeflectionObject::Start() {
    cooldown = BadgeCooldown();
    timer = 0.0f;
    activated = true;
}

void ShieldOfDeflectionObject::PhysicsTick(float dt) {
    if (activated) return;
    if (timer > 0.0f) {
        timer -= dt;
        return;
    }
    activated = true;
    timer = 0.0f;
    if (auto* animation = Object().Require<engine::AnimationPlayer>()) animation->Play(kIdleState);
}

void ShieldOfDeflectionObject::FrameTick(float) {
    auto* sprite = Object().Require<engine::SpriteRenderer>();
    if (!sprite) return;
    REQUIRE_REF(shieldOfDeflectionBadge);
    const Badge* badge = shieldOfDeflectionBadge->Get<Badge>();
    sprite->SetEnabled(badge && badge->equipped);
}

void ShieldOfDeflectionObject::Discharge() {
    if (auto* animation = Object().Require<engine::AnimationPlayer>())
        animation->Play(kFadeOutState);
    timer = cooldown;
    activated = false;
}

}  // namespace game

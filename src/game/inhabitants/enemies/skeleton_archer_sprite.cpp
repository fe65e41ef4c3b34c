#include "game/inhabitants/enemies/skeleton_archer_sprite.h"

#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "game/inhabitants/enemies/skeleton_archer.h"

namespace game {

void SkeletonArcherSprite::Start() {
    attackCooldown = kAttackCooldown;
    timer = kAttackCooldown;
    animation_ = Object().Require<engine::AnimationPlayer>();
    sprite_ = Object().Require<engine::SpriteRenderer>();
}

void SkeletonArcherSprite::PhysicsTick(float dt) {
    REQUIRE_REF(skeletonArcher);
    REQUIRE_REF(player);
    timer -= dt;
    if (timer <= 0.0f) {
        if (auto* animation = Object().Require<engine::AnimationPlayer>())
            animation->Play(kAttackState);
        timer = attackCooldown;
        if (auto* archer = skeletonArcher->Require<SkeletonArcher>()) archer->DelayedShootArrow();
    }
    if (sprite_) sprite_->flipX = player->Position().x < Object().Position().x;
}

}  // namespace game

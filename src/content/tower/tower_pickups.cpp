// Chests, merchant figures, coins and the flame diamond's particles.
#include "content/art/palette.h"
#include "content/tower/template_kit.h"
#include "content/tower/tower_layout.h"
#include "content/tower/tower_parts.h"
#include "content/tower/tower_sprites.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/inhabitants/chest.h"
#include "game/inhabitants/coin.h"
#include "game/inhabitants/particles/particle_fade.h"
#include "game/piece_names.h"

namespace content::parts {

namespace L = tower_layout;
using engine::SceneObject;

namespace {

// With FlameParticles giving every particle body half the usual gravity and a linear drag, a
// particle falls more slowly than other dynamic bodies and loses speed as it flies.
constexpr float kParticleGravityScale = 0.5f;
constexpr float kParticleDrag = 2.0f;

// One facing of the chest: closed until its opening state plays.
SceneObject& ChestSide(SceneObject& root, const char* name, const engine::Sprite* closed,
                       const engine::AnimationState& open) {
    // The holder is raised by kChestLift, the same height that Chest gives its trigger box and
    // both glows. Change one of them alone and the picture no longer sits on its trigger.
    SceneObject& holder = kit::Child(root, name, {0.0f, L::kChestLift});
    kit::AddSprite(holder, closed, L::kChestSize, L::order::kPickup);
    // The state is only added here, not looped as a coin's is. The closed picture set above is
    // what the renderer starts with, and the opening needs somebody to play it by name.
    holder.Add<engine::AnimationPlayer>().AddState(open);
    return holder;
}

// The same glow picture serves both glows of a chest. Only the size, used for width and height
// alike, and the colour tell them apart.
SceneObject& Glow(SceneObject& root, const TowerSprites& art, const char* name, float size,
                  engine::Color color) {
    SceneObject& glow = kit::Child(root, name, {0.0f, L::kChestLift});
    kit::AddSprite(glow, art.glow, {size, size}, L::order::kGlow, color);
    return glow;
}

// Gives a renderer its picture before its animation has run. A state without frames yields null,
// because calling front() on an empty vector is undefined; a frame whose own picture is missing
// yields null as well.
const engine::Sprite* FirstFrame(const engine::AnimationState& state) {
    return state.frames.empty() ? nullptr : state.frames.front().sprite;
}

// The common part of RoomCoin and StompCoin. A change here reaches both kinds, which differ in
// template name and in the stomp sound added afterwards.
void BuildCoin(SceneObject& root, const TowerSprites& art) {
    root.Add<game::Coin>();
    auto& collider = root.Add<engine::Collider>(engine::Shape::Circle(L::kCoinRadius), true);
    collider.SetEnabled(false);  // Coin switches it on 0.2 s after it starts
    kit::AddSprite(root, FirstFrame(art.coinSpin), L::kCoinSize, L::order::kPickup);
    kit::Loop(root, art.coinSpin);
}

}  // namespace

engine::Template Chest(const Sprites& sprites) {
    return {std::string(game::pieces::kChest.Template()), [sprites](SceneObject& root) {
                const TowerSprites& art = *sprites;
                auto& chest = root.Add<game::Chest>();
                kit::Box(root, L::kChestSize, {0.0f, L::kChestLift}, true);
                chest.glow[0] =
                    engine::HandleTo(&Glow(root, art, "Glow 1", 0.9f, palette::kChestGlowOuter));
                chest.glow[1] =
                    engine::HandleTo(&Glow(root, art, "Glow 2", 0.5f, palette::kChestGlowInner));
                chest.leftSprite = engine::HandleTo(
                    &ChestSide(root, "Left", art.chestLeftClosed, art.chestOpenLeft));
                chest.rightSprite = engine::HandleTo(
                    &ChestSide(root, "Right", art.chestRightClosed, art.chestOpenRight));
            }};
}

engine::Template Merchant(const Sprites& sprites) {
    return {std::string(game::pieces::kMerchant.Template()), [sprites](SceneObject& root) {
                kit::Box(root, L::kMerchantSize, {0.0f, L::kMerchantLift}, true);
                SceneObject& figure = kit::Child(root, "Figure", {0.0f, L::kMerchantLift});
                kit::AddSprite(figure, FirstFrame(sprites->merchantIdle), L::kMerchantSize,
                               L::order::kFigure);
                kit::Loop(figure, sprites->merchantIdle);
            }};
}

engine::Template RoomCoin(const Sprites& sprites) {
    return {std::string(game::pieces::kRoomCoin.Template()),
            [sprites](SceneObject& root) { BuildCoin(root, *sprites); }};
}

engine::Template StompCoin(const Sprites& sprites, const EnemySounds& sounds) {
    return {std::string(game::pieces::kStompCoin.Template()), [sprites, sounds](SceneObject& root) {
                BuildCoin(root, *sprites);
                if (!sounds.stomp) return;
                auto& stomp = root.Add<engine::AudioSource>();
                stomp.clip = sounds.stomp;
                stomp.playOnEnable = true;
            }};
}

game::ParticleVariants FlameParticles(const Sprites& sprites) {
    game::ParticleVariants variants;
    for (size_t i = 0; i < variants.size(); ++i) {
        // The same index picks the variant and the picture, while the name counts from one:
        // variant 0 is "Flame Particle 1" and draws flame_1. The loop is bounded by the variants
        // alone, so they must not outnumber the 12 entries of flame.
        const engine::Sprite* look = sprites->flame[i];
        variants[i] = {"Flame Particle " + std::to_string(i + 1),
                       [sprites, look](SceneObject& root) {
                           auto& body = root.Add<engine::RigidBody>(engine::BodyType::Dynamic);
                           body.SetGravityScale(kParticleGravityScale);
                           body.SetLinearDrag(kParticleDrag);
                           kit::AddSprite(root, look, {}, L::order::kParticle);
                           root.Add<game::FlameParticle>();
                       }};
    }
    return variants;
}

}  // namespace content::parts

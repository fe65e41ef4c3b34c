// Lights, banners and the direction sign: pictures only, no colliders.
#include "content/art/palette.h"
#include "content/tower/template_kit.h"
#include "content/tower/tower_layout.h"
#include "content/tower/tower_parts.h"
#include "content/tower/tower_sprites.h"
#include "game/piece_names.h"
#include "game/tower/direction_sign.h"

namespace content::parts {

namespace L = tower_layout;
using engine::SceneObject;

namespace {

// Picture sizes in world units. The lit and the burnt-out torch share one size, so changing it
// alters both.
constexpr engine::Vec2 kTorchSize{0.25f, 0.5f};
constexpr engine::Vec2 kCandle4Size{0.5f, 0.35f};
constexpr engine::Vec2 kCandle5Size{0.6f, 0.35f};
constexpr engine::Vec2 kBannerSize{0.4f, 0.9f};
constexpr engine::Vec2 kSignSize{0.4f, 0.4f};

// Null for an animation without frames, as front() on an empty list is undefined.
const engine::Sprite* FirstFrame(const engine::AnimationState& state) {
    return state.frames.empty() ? nullptr : state.frames.front().sprite;
}

// A light source: its flickering picture and a soft glow behind it. `flicker` points into the
// shared sprites, which the recipe keeps alive.
engine::Template Light(std::string_view name, const Sprites& sprites,
                       const engine::AnimationState* flicker, engine::Vec2 size, float glowSize) {
    return {std::string(name), [sprites, flicker, size, glowSize](SceneObject& root) {
                SceneObject& glow = kit::Child(root, "Glow", {0.0f, size.y * 0.25f});
                kit::AddSprite(glow, sprites->glow, {glowSize, glowSize}, L::order::kLight - 1,
                               palette::kLightGlow);
                kit::AddSprite(root, FirstFrame(*flicker), size, L::order::kLight);
                kit::Loop(root, *flicker);
            }};
}

}  // namespace

engine::Template Torch(const Sprites& sprites) {
    return Light(game::pieces::kTorch.Template(), sprites, &sprites->torchFlicker, kTorchSize,
                 1.0f);
}

engine::Template Candle4(const Sprites& sprites) {
    return Light(game::pieces::kCandle4.Template(), sprites, &sprites->candle4Flicker, kCandle4Size,
                 0.9f);
}

engine::Template Candle5(const Sprites& sprites) {
    return Light(game::pieces::kCandle5.Template(), sprites, &sprites->candle5Flicker, kCandle5Size,
                 1.0f);
}

engine::Template Decoration07(const Sprites& sprites) {
    // A burnt-out torch.
    return {"Decoration 07", [sprites](SceneObject& root) {
                // A still picture: the torch's first flicker frame under a dark tint, with no glow
                // child and no animation player.
                kit::AddSprite(root, FirstFrame(sprites->torchFlicker), kTorchSize,
                               L::order::kLight, palette::kBurntOut);
            }};
}

engine::Template Banner(std::string_view name, size_t look, const Sprites& sprites) {
    const engine::Sprite* picture = look < sprites->banner.size() ? sprites->banner[look] : nullptr;
    return {std::string(name), [sprites, picture](SceneObject& root) {
                kit::AddSprite(root, picture, kBannerSize, L::order::kBanner);
            }};
}

engine::Template DirectionSign(const Sprites& sprites) {
    return {"Direction Sign", [sprites](SceneObject& root) {
                // The component on the root gets a handle to each side's renderer. Both sides
                // share one place, size and draw order, so their pictures overlap whenever both
                // are shown.
                auto& sign = root.Add<game::DirectionSign>();
                // Lifted so the post stands on the floor below the sign's place.
                SceneObject& left = kit::Child(root, "Left Sign", {0.0f, 0.05f});
                sign.leftSign = kit::HandleOf(
                    kit::AddSprite(left, sprites->signLeft, kSignSize, L::order::kSign));
                SceneObject& right = kit::Child(root, "Right Sign", {0.0f, 0.05f});
                sign.rightSign = kit::HandleOf(
                    kit::AddSprite(right, sprites->signRight, kSignSize, L::order::kSign));
            }};
}

}  // namespace content::parts

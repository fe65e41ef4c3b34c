#include "game/inhabitants/particles/particle_fade.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace game {

void ParticleFade::PhysicsTick(float dt) {
    if (timer < 0.0f) {
        GetScene().Destroy(Object());
        return;
    }
    if (tintsImage_) {
        if (auto* image = Object().Require<engine::UIImage>()) image->color.a = Alpha();
    } else if (auto* sprite = Object().Require<engine::SpriteRenderer>()) {
        sprite->color.a = Alpha();
    }
    timer -= dt;
}

}  // namespace game

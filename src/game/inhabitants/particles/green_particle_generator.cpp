#include "game/inhabitants/particles/green_particle_generator.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace game {

void GreenParticleGenerator::Explode() {
    engine::Scene& scene = GetScene();
    engine::Random& random = scene.Random().cosmetic;
    for (int i = 0; i < particleCount; ++i) {
        const engine::Template& variant = PickVariant(random, greenParticle);
        const engine::Vec2 g = Object().Position();
        const float x = g.x + random.Range(-0.2f, 0.2f);
        const float y = g.y + random.Range(-0.07f, 0.07f);
        engine::SceneObject& particle = scene.Clone(variant, {x, y});
        const float gravity = random.Range(0.2f, 0.6f);
        if (auto* body = particle.Require<engine::RigidBody>()) body->SetGravityScale(gravity);
        if (auto* sprite = particle.Require<engine::SpriteRenderer>())
            sprite->color.a = 0.33333334f;
    }
}

}  // namespace game

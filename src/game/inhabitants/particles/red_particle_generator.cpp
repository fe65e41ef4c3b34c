#include "game/inhabitants/particles/red_particle_generator.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace game {

void RedParticleGenerator::Explode() {
    engine::Scene& scene = GetScene();
    engine::Random& random = scene.Random().cosmetic;
    for (int i = 0; i < particleCount; ++i) {
        const engine::Template& variant = PickVariant(random, redParticle);
        engine::SceneObject& particle = scene.Clone(variant, Object().Position());
        const float sx = random.Range(-5.0f, 5.0f);
        const float sy = random.Range(-5.0f, 5.0f);
        if (auto* body = particle.Require<engine::RigidBody>()) body->AddImpulse({sx, sy});
    }
}

}  // namespace game

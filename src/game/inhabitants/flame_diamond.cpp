#include "game/inhabitants/flame_diamond.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace game {

void FlameDiamond::Explode() {
    // Particles are only seen: every draw of the burst is cosmetic.
    engine::Random& random = GetScene().Random().cosmetic;
    const engine::Vec2 at = Object().Position();
    for (int i = 0; i < particleCount; ++i) {
        engine::SceneObject& particle = GetScene().Clone(PickVariant(random, flameParticle), at);
        const float s = random.Range(-kMaxImpulse, kMaxImpulse);
        const float t = random.Range(-kMaxImpulse, kMaxImpulse);
        if (auto* body = particle.Require<engine::RigidBody>()) body->AddImpulse({s, t});
    }
}

}  // namespace game

#include "game/inhabitants/particles/blue_particle_generator.h"

#include "engine/scene/scene.h"

namespace game {

void BlueParticleGenerator::Explode(float blinkX) {
    engine::Scene& scene = GetScene();
    engine::Random& random = scene.Random().cosmetic;
    for (int i = 0; i < particleCount; ++i) {
        const engine::Template& variant = PickVariant(random, purpleParticle);
        const engine::Vec2 g = Object().Position();
        // The draw runs from the hero toward the target, also when the target lies to the left.
        const float x = random.Range(g.x, blinkX);
        const float y = g.y + random.Range(-0.12f, 0.12f);
        scene.Clone(variant, {x, y});
    }
}

}  // namespace game

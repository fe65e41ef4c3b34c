#include "game/progression/level_up_particle_generator.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace game {

void LevelUpParticleGenerator::Explode() {
    if (particleCount <= 0) return;
    for (int i = 1; i <= particleCount; ++i) {
        CallLater(static_cast<float>(i) / static_cast<float>(particleCount),
                  [this] { GenerateOneParticle(); });
    }
}

void LevelUpParticleGenerator::GenerateOneParticle() {
    engine::Scene& scene = GetScene();
    engine::Random& random = scene.Random().cosmetic;
    const engine::Vec2 g = Object().Position();
    const float x = g.x + random.Range(-0.4f, 0.4f);
    const float y = g.y + random.Range(-0.4f, 0.4f);
    engine::SceneObject& spark = scene.Clone(levelUpParticle, {x, y});
    const int k = random.Range(13, 20);
    if (auto* body = spark.Require<engine::RigidBody>())
        body->AddForce({0.0f, static_cast<float>(k)});
}

}  // namespace game

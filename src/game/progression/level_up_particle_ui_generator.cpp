#include "game/progression/level_up_particle_ui_generator.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"

namespace game {

void LevelUpParticleUIGenerator::Explode() {
    if (particleCount <= 0) return;
    for (int i = 1; i <= particleCount; ++i) {
        // With 20 particles the delays run 0.05, 0.10 and so on up to 1.0 s. Without the casts,
        // integer division would give 0 for all but the last.
        CallLater(static_cast<float>(i) / static_cast<float>(particleCount),
                  [this] { GenerateOneParticle(); });
    }
}

void LevelUpParticleUIGenerator::GenerateOneParticle() {
    engine::Scene& scene = GetScene();
    engine::Random& random = scene.Random().cosmetic;
    engine::SceneObject& spark = scene.Clone(levelUpParticleUI, &Object());
    const engine::Vec2 offset{random.Range(-kSpread, kSpread), random.Range(-kSpread, kSpread)};
    // Interface objects are placed by their rectangle; the transform only matters without one.
    if (auto* rect = spark.Get<engine::UIRect>()) {
        rect->anchoredPosition = offset;
    } else {
        spark.SetLocalPosition(offset);
    }
    spark.SetLocalScale({1.0f, 1.0f});
    // The interface spark carries no body in the scene data, so the push leaves it where it is
    // placed; the draw is still made, which keeps the cosmetic sequence as the scene's sparks have
    // it.
    const int k = random.Range(13, 20);
    if (auto* body = spark.Get<engine::RigidBody>()) body->AddForce({0.0f, static_cast<float>(k)});
}

}  // namespace game

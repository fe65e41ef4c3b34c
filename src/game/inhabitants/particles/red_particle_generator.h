#pragma once
// The burst of every hit that costs health: particles thrown out of the generator's place.
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/inhabitants/particles/particle_variants.h"

namespace game {

class RedParticleGenerator : public engine::Component {
public:
    ParticleVariants redParticle;  // redParticle1 … redParticle12
    int particleCount = 10;

    void VisitReferences(engine::References& refs) override {
        refs.Required("redParticle", redParticle);
    }
    void Start() override { particleCount = 10; }
    void Explode();
};

}  // namespace game

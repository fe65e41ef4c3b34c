#pragma once
// The burst of every hit that costs health: particles thrown out of the generator's place.
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/inhabitants/particles/particle_variants.h"

namespace game {

class RedParticleGenerator : public engine::Component {
public:
    // redParticle1 … redParticle12
    engine::Required<ParticleVariants> redParticle{this, "redParticle"};
    int particleCount = 10;

    void Start() override { particleCount = 10; }
    void Explode();
};

}  // namespace game

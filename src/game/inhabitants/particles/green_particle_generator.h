#pragma once
// The green puff of every jump: particles scattered around the generator, each falling gently
// with its own gravity scale and drawn at a third of its opacity (GreenParticle fades it out).
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/inhabitants/particles/particle_variants.h"

namespace game {

class GreenParticleGenerator : public engine::Component {
public:
    // greenParticle1 … greenParticle12
    engine::Required<ParticleVariants> greenParticle{this, "greenParticle"};
    int particleCount = 10;

    void Start() override { particleCount = 10; }
    void Explode();
};

}  // namespace game

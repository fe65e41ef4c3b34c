#pragma once
// The flame diamond pickup (the object named "Heart"). When taken it bursts into flame particles
// thrown out of its place; the particles fade out by themselves.
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/inhabitants/particles/particle_variants.h"

namespace game {

class FlameDiamond : public engine::Component {
public:
    static constexpr float kMaxImpulse = 5.0f;  // each axis of a particle's push: ±this

    // flameParticle1 … flameParticle12
    engine::Required<ParticleVariants> flameParticle{this, "flameParticle"};
    int particleCount = 10;

    void Start() override { particleCount = 10; }
    void Explode();
};

}  // namespace game

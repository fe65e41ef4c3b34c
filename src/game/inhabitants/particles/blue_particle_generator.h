#pragma once
// The trail of every blink: particles strewn along the path from the generator to the x the
// hero blinks to, at the generator's height give or take a little.
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/inhabitants/particles/particle_variants.h"

namespace game {

class BlueParticleGenerator : public engine::Component {
public:
    // purpleParticle1 … purpleParticle12
    engine::Required<ParticleVariants> purpleParticle{this, "purpleParticle"};
    int particleCount = 20;

    void Start() override { particleCount = 20; }
    void Explode(float blinkX);
};

}  // namespace game

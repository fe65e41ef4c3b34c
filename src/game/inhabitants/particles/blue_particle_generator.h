#pragma once
// The trail of every blink: particles strewn along the path from the generator to the x the
// hero blinks to, at the generator's height give or take a little.
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/inhabitants/particles/particle_variants.h"

namespace game {

class BlueParticleGenerator : public engine::Component {
public:
    ParticleVariants purpleParticle;  // purpleParticle1 … purpleParticle12
    int particleCount = 20;

    void VisitReferences(engine::References& refs) override {
        refs.Required("purpleParticle", purpleParticle);
    }
    void Start() override { particleCount = 20; }
    void Explode(float blinkX);
};

}  // namespace game

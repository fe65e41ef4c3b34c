#pragma once
// The level-up shower: Explode schedules one spark per 1/particleCount s over one second; each
// spark appears near the generator and gets one push upward. A second Explode while the first
// runs adds its sparks to the same schedule.
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "engine/scene/template.h"

namespace game {

class LevelUpParticleGenerator : public engine::Component {
public:
    engine::Required<engine::Template> levelUpParticle{this, "levelUpParticle"};
    int particleCount = 20;

    void Start() override { particleCount = 20; }
    void Explode();
    void GenerateOneParticle();
};

}  // namespace game

#pragma once
// The character menu's level-up shower: Explode schedules one spark per 1/particleCount s over
// one second; each spark becomes a child of the generator at a random spot within 120 interface
// units of it and fades out through its own fade component. It lives with the character menu,
// the only thing that fires it.
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class LevelUpParticleUIGenerator : public engine::Component {
public:
    static constexpr float kSpread = 120.0f;  // interface units either way

    engine::Template levelUpParticleUI;
    int particleCount = 20;

    void Start() override { particleCount = 20; }
    void Explode();
    void GenerateOneParticle();
};

}  // namespace game

#pragma once
// The fade-out of a particle: on each physics tick the particle's alpha follows its timer
// (red, green and blue kept) and the timer runs down; the first tick that finds the timer below 0
// destroys the particle. The four kinds differ only in the alpha curve and in whether they tint
// a sprite (world particles) or an interface image (the character menu's sparks).
#include "engine/scene/component.h"

namespace game {

class ParticleFade : public engine::Component {
public:
    static constexpr float kLifetime = 0.6f;

    float timer = kLifetime;  // seconds left

    void Start() override { timer = kLifetime; }
    void PhysicsTick(float dt) override;

    // alpha = timer × alphaAtOne / divisor, the curve of this kind.
    float Alpha() const { return timer * alphaFactor_ / alphaDivisor_; }

protected:
    ParticleFade(float alphaFactor, float alphaDivisor, bool tintsImage)
        : alphaFactor_(alphaFactor), alphaDivisor_(alphaDivisor), tintsImage_(tintsImage) {}

private:
    float alphaFactor_;
    float alphaDivisor_;
    bool tintsImage_;
};

// Flame particles of the flame diamond: 1 → 0.
class FlameParticle final : public ParticleFade {
public:
    FlameParticle() : ParticleFade(1.0f, 0.6f, false) {}
};

// The jump puff: 1/3 → 0, never more opaque than the generator left it.
class GreenParticle final : public ParticleFade {
public:
    GreenParticle() : ParticleFade(1.0f, 1.8f, false) {}
};

// Level-up sparks in the world: 0.7 → 0.
class LevelUpParticleFadeOut final : public ParticleFade {
public:
    LevelUpParticleFadeOut() : ParticleFade(0.7f, 0.6f, false) {}
};

// Level-up sparks on the interface: 0.7 → 0, on the image colour.
class LevelUpParticleUIFadeOut final : public ParticleFade {
public:
    LevelUpParticleUIFadeOut() : ParticleFade(0.7f, 0.6f, true) {}
};

}  // namespace game

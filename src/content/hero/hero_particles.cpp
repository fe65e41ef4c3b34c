// The hero's particle templates. Twelve looks per colour differ in size and shade; all fade out
// in 0.6 s. The green puff and the level-up sparks fade with their own components; the purple
// trail and the red burst use the plain 1 → 0 fade (FlameParticle).
#include <algorithm>

#include "content/art/art.h"
#include "content/hero/hero_template.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/inhabitants/particles/particle_fade.h"

namespace content {

namespace {

constexpr int kParticleSortingOrder = 20;  // in front of the hero

struct ParticleLook {
    float size;
    float shade;  // multiplies red, green and blue
};

// Variant 1 … 12: from small and pale to large and deep.
ParticleLook LookOf(int variant) {
    const int v = std::clamp(variant, 1, 12) - 1;
    return {0.06f + 0.005f * static_cast<float>(v), 1.0f - 0.03f * static_cast<float>(v % 6)};
}

void AddSprite(engine::SceneObject& root, const engine::Sprite* sprite, ParticleLook look,
               float alpha) {
    auto& renderer = root.Add<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = {look.size, look.size};
    renderer.color = {look.shade, look.shade, look.shade, alpha};
    renderer.sortingOrder = kParticleSortingOrder;
}

engine::RigidBody& AddBody(engine::SceneObject& root, float mass, float gravityScale, float drag) {
    auto& body = root.Add<engine::RigidBody>(engine::BodyType::Dynamic);
    body.SetMass(mass);
    body.SetGravityScale(gravityScale);
    body.SetLinearDrag(drag);
    return body;
}

}  // namespace

engine::Template GreenParticleTemplate(const Art& art, int variant) {
    const engine::Sprite* sprite = art.Get("particle_green");
    const ParticleLook look = LookOf(variant);
    return {"Green Particle", [sprite, look](engine::SceneObject& root) {
                AddSprite(root, sprite, look, 1.0f);
                AddBody(root, 0.05f, 0.4f, 1.0f);  // the generator sets the gravity scale
                root.Add<game::GreenParticle>();
            }};
}

engine::Template PurpleParticleTemplate(const Art& art, int variant) {
    const engine::Sprite* sprite = art.Get("particle_blue");
    const ParticleLook look = LookOf(variant);
    return {"Purple Particle", [sprite, look](engine::SceneObject& root) {
                AddSprite(root, sprite, look, 1.0f);
                root.Add<game::FlameParticle>();
            }};
}

engine::Template RedParticleTemplate(const Art& art, int variant) {
    const engine::Sprite* sprite = art.Get("particle_red");
    const ParticleLook look = LookOf(variant);
    return {"Red Particle", [sprite, look](engine::SceneObject& root) {
                AddSprite(root, sprite, look, 1.0f);
                // Heavy enough that a push of up to 5 throws it about a unit before it fades.
                AddBody(root, 2.0f, 0.5f, 2.0f);
                root.Add<game::FlameParticle>();
            }};
}

engine::Template LevelUpParticleTemplate(const Art& art) {
    const engine::Sprite* sprite = art.Get("particle_spark");
    return {"Level Up Particle", [sprite](engine::SceneObject& root) {
                AddSprite(root, sprite, {0.1f, 1.0f}, 0.7f);
                // Weightless and light: the one push of 13 … 19 sends it rising, the drag slows it.
                AddBody(root, 0.1f, 0.0f, 2.0f);
                root.Add<game::LevelUpParticleFadeOut>();
            }};
}

}  // namespace content

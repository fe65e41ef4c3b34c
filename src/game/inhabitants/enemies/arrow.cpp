#include "game/inhabitants/enemies/arrow.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/inhabitants/enemies/enemy_pause.h"
#include "game/inhabitants/enemies/stick.h"

namespace game {

void Arrow::PhysicsTick(float dt) {
    if (collided) return;
    flightTimer -= dt;
    if (flightTimer < 0.0f) GetScene().Destroy(Object());
}

void Arrow::CollisionBegin(const engine::Collision& collision) {
    if (collided || !collision.other) return;
    collided = true;
    StickTo(Object(), collision.other->Object());
    if (engine::SceneObject* glow = backGlow.Get()) GetScene().Destroy(*glow);
    PlayNearHero(hitSound, Object(), player);
    GetScene().Destroy(Object(), kStuckLifetime);
}
}  // namespace game

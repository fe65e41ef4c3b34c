#include "game/inhabitants/enemies/slime.h"

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "game/inhabitants/enemies/enemy_pause.h"
#include "game/ports/screens.h"

namespace game {

void Slime::Start() {
    cooldown = kCooldown;
    timer = kCooldown;
}

void Slime::PhysicsTick(float dt) {
    REQUIRE_REF(uiManager);
    REQUIRE_REF(player);
    if (EnemiesPaused(*uiManager, player)) return;
    timer -= dt;
    if (timer > 0.0f) return;
    GetScene().Clone(slimePiecePrefab, Object().Position());
    timer = cooldown;
    PlayNearHero(dripSound, Object(), player);
}
}  // namespace game

#include "game/inhabitants/enemies/slime.h"

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "game/inhabitants/enemies/enemy_pause.h"
// The bottom wall hands the slime the UIManager itself; the slime asks it only as Screens.
#include "game/shell/ui_manager.h"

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

// The slime roll hands the hero and the screen manager only to the slots of the walls it
// switches on; a slot left off never ticks. An active slime without them fails loudly above.
void Slime::VisitReferences(engine::References& refs) {
    refs.Optional("uiManager", uiManager)
        .Optional("player", player)
        .Optional("dripSound", dripSound);
}

}  // namespace game

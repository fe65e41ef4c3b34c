#include "game/inhabitants/enemies/goblin_rider.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"

namespace game {

void GoblinRider::PhysicsTick(float) {
    REQUIRE_REF(goblinRiderSprite);
    const float x = Object().LocalPosition().x;
    if (x < -kTurnX) goblinRiderSprite->flipX = false;
    if (x > kTurnX) goblinRiderSprite->flipX = true;
}

}  // namespace game

#include "game/inhabitants/coin.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace game {

void Coin::Start() {
    CallLater(kColliderDelay, [this] { ColliderActivate(); });
}

void Coin::ColliderActivate() {
    if (auto* collider = Object().Require<engine::Collider>()) collider->SetEnabled(true);
}

}  // namespace game

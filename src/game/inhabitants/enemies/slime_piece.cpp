#include "game/inhabitants/enemies/slime_piece.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/inhabitants/enemies/stick.h"
#include "game/piece_names.h"

namespace game {

void SlimePiece::Start() { timer = kLifetime; }

void SlimePiece::PhysicsTick(float dt) {
    timer -= dt;
    if (timer < 0.0f) GetScene().Destroy(Object());
}

void SlimePiece::CollisionBegin(const engine::Collision& collision) {
    if (stuck_ || !collision.other) return;
    engine::SceneObject& hit = collision.other->Object();
    if (hit.Name() == pieces::kSlimePiece.Clone()) return;
    stuck_ = true;
    StickTo(Object(), hit);
    GetScene().Destroy(Object(), kStuckLifetime);
}

}  // namespace game

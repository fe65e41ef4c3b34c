#pragma once
// What a slime piece and an arrow do when they hit something: they become a child of what they
// hit, where they are, and leave the physics world (collider off, body gone).
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace game {

inline void StickTo(engine::SceneObject& self, engine::SceneObject& hit) {
    self.SetParent(&hit, true);
    if (auto* collider = self.Require<engine::Collider>()) collider->SetEnabled(false);
    if (auto* body = self.Require<engine::RigidBody>()) body->Remove();
}

}  // namespace game

#pragma once
// A slime hanging in a slime slot under a bottom wall. The slime roll of the wall hands it the
// hero and the screen manager. Every 2 s of active play it drips a slime piece from where it
// hangs; its timer stands still while the enemies are paused.
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class AudioSource;
class References;
class SceneObject;
}  // namespace engine

namespace game {

class UIManager;

class Slime : public engine::Component {
public:
    static constexpr float kCooldown = 2.0f;

    UIManager* uiManager = nullptr;
    engine::SceneObject* player = nullptr;
    engine::Template slimePiecePrefab;
    float cooldown = kCooldown;
    float timer = kCooldown;
    // The drip, heard near the hero (scene data).
    engine::AudioSource* dripSound = nullptr;

    void Start() override;
    void PhysicsTick(float dt) override;
    void VisitReferences(engine::References& refs) override;
};

}  // namespace game

#pragma once
// A slime hanging in a slime slot under a bottom wall. The slime roll of the wall hands it the
// hero and the screen manager. Every 2 s of active play it drips a slime piece from where it
// hangs; its timer stands still while the enemies are paused.
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "engine/scene/template.h"

namespace engine {
class AudioSource;
class References;
class SceneObject;
}  // namespace engine

namespace game {

class Screens;

class Slime : public engine::Component {
public:
    static constexpr float kCooldown = 2.0f;

    // The slime roll hands the hero and the screen manager only to the slots of the walls it
    // switches on; a slot left off never ticks. An active slime without them fails loudly.
    engine::Optional<Screens*> uiManager{this, "uiManager"};
    engine::Optional<engine::SceneObject*> player{this, "player"};
    engine::Template slimePiecePrefab;
    float cooldown = kCooldown;
    float timer = kCooldown;
    // The drip, heard near the hero (scene data).
    engine::Optional<engine::AudioSource*> dripSound{this, "dripSound"};

    void Start() override;
    void PhysicsTick(float dt) override;
};

}  // namespace game

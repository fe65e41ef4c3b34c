#pragma once
// The visible shield of the Shield of Deflection badge. It is either charged (`activated`) or
// recharging: the hit it absorbs (PlayerStats.TakeDamage) plays "Shield of Deflection Fade Out",
// clears `activated` and sets `timer` to `cooldown`; the physics tick counts the timer down and
// charges the shield again on the first tick that finds it at 0 or below. The recharge runs also
// while menus are open.
//
// Drawing: the shield's sprite shows only while the badge is carried, and the recharge plays
// "Shield of Deflection Idle" so that the charged look returns; both are looks only.
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class SceneObject;
}

namespace game {

class ShieldOfDeflectionObject : public engine::Component {
public:
    static constexpr const char* kFadeOutState = "Shield of Deflection Fade Out";
    static constexpr const char* kIdleState = "Shield of Deflection Idle";

    // The Shield of Deflection badge object (Badge and BadgeUpgrade).
    engine::Required<engine::SceneObject*> shieldOfDeflectionBadge{this, "shieldOfDeflectionBadge"};
    bool activated = true;
    float timer = 0.0f;     // seconds of recharge left
    float cooldown = 0.0f;  // recharge time

    void Start() override;
    void PhysicsTick(float dt) override;
    void FrameTick(float dt) override;

    // The absorbed hit: fade out and start recharging.
    void Discharge();
    // The badge's recharge time.
    float BadgeCooldown() const;
};

}  // namespace game

#pragma once
// On the skeleton shield's sprite: true while an attack animation plays. The attack animation's
// events set and clear it; the shield reads it so that it never restarts a running strike.
#include "engine/scene/component.h"

namespace game {

class SkeletonShieldAttackStarted : public engine::Component {
public:
    bool attackStarted = false;

    void Start() override { attackStarted = false; }
};

}  // namespace game

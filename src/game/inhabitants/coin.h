#pragma once
// A coin. Its circle collider starts disabled and is switched on 0.2 s after the coin starts, so
// a fresh coin cannot be picked up at once.
#include "engine/scene/component.h"

namespace game {

class Coin : public engine::Component {
public:
    static constexpr float kColliderDelay = 0.2f;

    void Start() override;
    void ColliderActivate();
};

}  // namespace game

#pragma once
// Fixes the game's target frame rate.
#include "engine/scene/component.h"

namespace game {

class FrameManager : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    void Start() override;
};

}  // namespace game

#pragma once
// The second chest panel: three ChestMenuOptions that the keyboard key B deals three different
// rewards to.
#include <array>

#include "engine/scene/component.h"

namespace game {

class ChestMenuOption;

class ChestMenu : public engine::Component {
public:
    std::array<ChestMenuOption*, 3> option{};  // option1 … option3

    void VisitReferences(engine::References& refs) override;
    void FrameTick(float dt) override;
    // Three different rewards 0..6, the first to option1, the second to option2, the third to
    // option3.
    void ShuffleOptions();
};

}  // namespace game

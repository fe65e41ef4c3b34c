#pragma once
// The second chest panel: three ChestMenuOptions that the keyboard key B deals three different
// rewards to. One chest in kOneChestIn shows it in place of the three-choice panel; it is the
// one place a run earns crystal (docs/content.md).
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class SceneObject;
}

namespace game {

class ChestMenuOption;

class ChestMenu : public engine::Component {
public:
    static constexpr int kOneChestIn = 4;

    engine::Required<std::array<ChestMenuOption*, 3>> option{this, "option"};  // option1 … option3
    // The panel this one stands in for
    engine::Required<engine::SceneObject*> threeChoicePanel{this, "threeChoicePanel"};

    void FrameTick(float dt) override;
    // Three different rewards 0..6, the first to option1, the second to option2, the third to
    // option3.
    void ShuffleOptions();
    // At every chest opening, after the three choices are made: one chest in kOneChestIn shows
    // this panel, every option rolled afresh and the three showing different rewards; the
    // others show the three-choice panel.
    void DealOnOpening();
};

}  // namespace game

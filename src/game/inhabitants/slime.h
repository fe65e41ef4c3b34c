#pragma once
// A slime hanging in a slime slot under a bottom wall. The slime roll of the wall hands it the
// hero and the screen manager.
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIManager;

class Slime : public engine::Component {
public:
    UIManager* uiManager = nullptr;
    engine::SceneObject* player = nullptr;

    // Optional: a slime gets the two only from the slime roll that switches it on; a slot the
    // roll leaves off never needs them.
    void VisitReferences(engine::References& refs) override {
        refs.Optional("uiManager", uiManager).Optional("player", player);
    }
};

}  // namespace game

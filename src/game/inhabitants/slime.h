#pragma once
// A slime hanging in a slime slot under a bottom wall. The slime roll of the wall hands it the
// hero and the screen manager.
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIManager;

class Slime : public engine::Component {
public:
    UIManager* uiManager = nullptr;
    engine::SceneObject* player = nullptr;
};

}  // namespace game

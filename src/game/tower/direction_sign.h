#pragma once
// A sign under a door pointing toward the next floor's door; the generator shows one arrow.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/references.h"

namespace game {

class DirectionSign : public engine::Component {
public:
    engine::Required<engine::Handle<engine::SpriteRenderer>> leftSign{this, "leftSign"};
    engine::Required<engine::Handle<engine::SpriteRenderer>> rightSign{this, "rightSign"};
};

}  // namespace game

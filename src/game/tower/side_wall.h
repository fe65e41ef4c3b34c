#pragma once
// The outer wall of a floor. One template serves both sides; the left one is shown mirrored.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/references.h"

namespace game {

class SideWall final : public engine::Component {
public:
    engine::Required<engine::Handle<engine::SpriteRenderer>> sprite{this, "sprite"};

    void FlipX();
};

}  // namespace game

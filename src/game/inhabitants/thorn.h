#pragma once
// A thorn in a bottom wall's thorn slot. It takes one of four looks for its lifetime; the hero's
// contact with the object named "Thorn" does the harm.
#include <array>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/references.h"

namespace game {

class Thorn : public engine::Component {
public:
    // sr1 … sr4
    engine::Required<std::array<engine::Handle<engine::SpriteRenderer>, 4>> sr{this, "sr"};

    void Start() override;
};

}  // namespace game

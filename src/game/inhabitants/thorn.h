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
    std::array<engine::Handle<engine::SpriteRenderer>, 4> sr{};  // sr1 … sr4

    void VisitReferences(engine::References& refs) override { refs.Required("sr", sr); }
    void Start() override;
};

}  // namespace game

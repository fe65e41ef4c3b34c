#pragma once
// The wall between two rooms. It has no behaviour: its openings and climbing strips are template
// data. It keeps the renderers of its pieces in two rows of six.
#include <array>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/references.h"

namespace game {

class MidWall : public engine::Component {
public:
    static constexpr size_t kRows = 2;
    static constexpr size_t kPerRow = 6;

    // sr[0] = sr_0_1 … sr_0_6, sr[1] = sr_1_1 … sr_1_6. Optional: each variant fills only as
    // many of the twelve as it has pieces and claw strips, and nothing reads them.
    engine::Optional<std::array<std::array<engine::Handle<engine::SpriteRenderer>, kPerRow>, kRows>>
        sr{this, "sr"};
};

}  // namespace game

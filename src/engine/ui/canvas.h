#pragma once
// The root of a UI tree: everything below it is laid out on the 1080 x 1920 reference canvas
// (y up, origin bottom-left). Canvases of higher sortingOrder draw over lower ones and take
// pointer presses first; equal orders stack in scene-tree order.
#include "engine/scene/component.h"

namespace engine {

class Canvas final : public Component {
public:
    static constexpr float kWidth = 1080.0f;
    static constexpr float kHeight = 1920.0f;

    int sortingOrder = 0;
};

}  // namespace engine

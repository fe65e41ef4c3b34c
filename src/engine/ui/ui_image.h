#pragma once
// A filled rectangle, or a sprite stretched over the layout rectangle, tinted by `color`.
// A blocking image takes pointer presses so that widgets beneath it never see them; a disabled
// image neither draws nor blocks.
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class UIImage : public Component {
public:
    Color color = Color::White();
    const Sprite* sprite = nullptr;
    bool blocksPointer = true;
};

}  // namespace engine

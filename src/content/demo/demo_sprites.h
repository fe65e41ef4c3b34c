#pragma once
// The demo's pixel art, drawn in code at start-up: a stone block for the platforms and the back
// wall, a wooden crate and a ball (grey, so its renderer's colour paints it).
#include "engine/render/sprite.h"

namespace content {

struct DemoSprites {
    const engine::Sprite* stone = nullptr;
    const engine::Sprite* crate = nullptr;
    const engine::Sprite* ball = nullptr;
};

DemoSprites AddDemoSprites(engine::SpriteLibrary& library);

}  // namespace content

#pragma once
// What drawing has cost so far, counted where the renderer calls SDL: textures made (sprites
// and text lines), pixel uploads into them, and draw calls. A steady frame should add draw calls
// only; the render benchmark prints all three per frame.
#include <cstdint>

namespace frontend {

struct RenderStats {
    uint64_t textureCreations = 0;
    uint64_t textureUploads = 0;
    uint64_t drawCalls = 0;
};

}  // namespace frontend

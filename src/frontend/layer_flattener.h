#pragma once
// Stacks of pictures drawn over one rectangle (the main menu's landscape: sky, clouds,
// mountains, … each tinted by the time of day) are flattened into one picture on the CPU, at
// the pictures' own pixel size, and drawn as one. Blending seven full-screen layers costs a
// renderer without a GPU far more than one; "over" is associative, so the flattened picture
// drawn over the scene gives exactly what the layers would have. A stack is flattened again
// only when one of its pictures or tints changes (the day/night toggle); a stack that keeps
// changing (a pulsing glow) is left to be drawn layer by layer. Small stacks are not worth it.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/sprite.h"

namespace frontend {

struct Layer {
    const engine::Sprite* sprite = nullptr;
    SDL_Color tint{255, 255, 255, 255};
};

class LayerFlattener {
public:
    static constexpr size_t kMaxStacks = 8;
    // Only stacks drawn over at least this many pixels are flattened.
    static constexpr float kMinArea = 256.0f * 256.0f;
    // A stack that changes again within this many draws of its last flattening is animating:
    // it is drawn layer by layer until it has kept still for that long.
    static constexpr uint64_t kSettleDraws = 30;

    // The flattened picture of the layers, bottom first; all of them must have the same size.
    // Null when they do not.
    const engine::Sprite* Flatten(const std::vector<Layer>& layers);

private:
    struct Stack {
        std::vector<uint64_t> signature;  // per layer: sprite id and tint
        engine::Sprite flat;
        uint64_t lastUse = 0;
        uint64_t draws = 0;        // calls for this stack so far
        uint64_t lastFlatten = 0;  // the draw that flattened it last
    };

    std::map<std::vector<const engine::Sprite*>, Stack> stacks_;
    uint64_t uses_ = 0;
};

}  // namespace frontend

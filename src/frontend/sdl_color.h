/*
 * Clamps each channel to 0..1 and rounds it to a byte: 0.5 becomes 128, 1.7 becomes 255.
 */
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/math.h"

namespace frontend {

inline SDL_Color ToSdl(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace frontend

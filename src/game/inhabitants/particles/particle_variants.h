#pragma once
// The spray generators pick each particle from twelve look variants of one colour.
#include <array>

#include "engine/core/random.h"
#include "engine/scene/template.h"

namespace game {

using ParticleVariants = std::array<engine::Template, 12>;

// A uniform pick among the twelve (the closed range 1 … 12), drawn on the given stream.
inline const engine::Template& PickVariant(engine::Random& random,
                                           const ParticleVariants& variants) {
    const int number = random.Range(1, 13);
    return variants[static_cast<size_t>(number - 1)];
}

}  // namespace game

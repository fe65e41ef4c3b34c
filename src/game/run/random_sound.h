#pragma once
// One of several interchangeable sounds, picked uniformly on the cosmetic stream: which one plays
// never changes what happens.
#include <array>
#include <cstddef>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/references.h"

namespace game {

template <std::size_t N>
void PlayOneOf(engine::Random& cosmetic, const std::array<engine::AudioSource*, N>& sources) {
    static_assert(N > 0);
    const int pick = cosmetic.Range(0, static_cast<int>(N));
    engine::AudioSource* source = sources[static_cast<std::size_t>(pick)];
    REQUIRE_REF(source);
    source->Play();
}

}  // namespace game

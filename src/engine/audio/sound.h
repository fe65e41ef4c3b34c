#pragma once
// A synthesised clip: mono 16-bit samples.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Sound {
    std::string name{};
    std::vector<int16_t> samples{};
    int sampleRate = 44100;

    float Duration() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

}  // namespace engine

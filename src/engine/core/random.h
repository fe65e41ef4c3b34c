#pragma once
// Random numbers that come out the same on every standard library: our own generator
// (xoshiro128**, seeded through splitmix64) and our own mapping to ranges.
#include <cstdint>

namespace engine {

class Random {
public:
    void Seed(uint64_t seed);
    uint32_t NextU32();

    // Uniform in [lo, hiExclusive); lo when the range is empty. Unbiased (Lemire's method).
    int Range(int lo, int hiExclusive);
    // Uniform in [lo, hi], both ends included.
    float Range(float lo, float hi);
    // Range(0, 1).
    float Value();

    // How a 24-bit raw draw maps onto [lo, hi]: 0 gives lo exactly, 2^24 - 1 gives hi exactly.
    static float FromRaw24(uint32_t raw24, float lo, float hi);

private:
    uint32_t state_[4] = {1, 2, 3, 4};
};

// Gameplay draws decide what happens (generation, rolls, damage); cosmetic draws only decide
// what is shown or heard, so drawing on one never shifts the other.
struct RandomStreams {
    Random gameplay;
    Random cosmetic;

    void Seed(uint64_t seed);
};

}  // namespace engine

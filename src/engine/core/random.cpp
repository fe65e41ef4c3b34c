/*
 * Produces repeatable random numbers and maps them onto ranges. Seed spreads one 64-bit value over
 * the four state words, NextU32 advances them, and both Range overloads draw from it, integers by
 * multiplying and rejecting, floats through FromRaw24. Results depend on the seed and the order of
 * calls, so one extra draw shifts everything after it on that generator.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace engine {

namespace {

// Advances the caller's state as well as returning a mixed value, so repeated calls on one
// variable give a sequence.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 31: at 0 the right shift would be by 32, which is undefined.
uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

constexpr uint32_t kMaxRaw24 = (1u << 24) - 1;

}  // namespace

void Random::Seed(uint64_t seed) {
    const uint64_t a = SplitMix64(seed);
    const uint64_t b = SplitMix64(seed);
    state_[0] = static_cast<uint32_t>(a);
    state_[1] = static_cast<uint32_t>(a >> 32);
    state_[2] = static_cast<uint32_t>(b);
    state_[3] = static_cast<uint32_t>(b >> 32);
    // xoshiro must never hold an all-zero state.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

uint32_t Random::NextU32() {
    const uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int Random::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // Subtracted in 64 bits because the distance from INT_MIN to INT_MAX overflows an int, though
    // it fits in 32 unsigned bits.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(hiExclusive) - lo);
    uint64_t product = uint64_t{NextU32()} * span;
    auto low = static_cast<uint32_t>(product);
    // The threshold is smaller than span, so a low word of span or more is accepted without the
    // cost of the division.
    if (low < span) {
        // Reject the few raw values that would make some results more likely than others.
        const uint32_t threshold = (0u - span) % span;
        // The threshold equals 2^32 mod span. For a span of 10 it is 6, so a product whose low
        // word is 0 to 5 is drawn again.
        while (low < threshold) {
            product = uint64_t{NextU32()} * span;
            low = static_cast<uint32_t>(product);
        }
    }
    // The high word is the result, 0 to span - 1: with a span of 10, a raw draw of 2^31 gives 5.
    return static_cast<int>(lo + static_cast<int64_t>(product >> 32));
}

float Random::Range(float lo, float hi) { return FromRaw24(NextU32() >> 8, lo, hi); }

float Random::Value() { return Range(0.0f, 1.0f); }

float Random::FromRaw24(uint32_t raw24, float lo, float hi) {
    raw24 &= kMaxRaw24;
    // The ends are returned as given: interpolation could round them off by one unit.
    if (raw24 == 0) return lo;
    if (raw24 == kMaxRaw24) return hi;
    const double t = static_cast<double>(raw24) / kMaxRaw24;
    const double value = lo + (static_cast<double>(hi) - lo) * t;
    // lo may be greater than hi, so the bounds are put in order before clamping.
    return static_cast<float>(std::clamp<double>(value, std::min(lo, hi), std::max(lo, hi)));
}

void RandomStreams::Seed(uint64_t seed) {
    // Each call advances the local seed, so the two streams start differently. Swapping these
    // lines would change every seeded run.
    gameplay.Seed(SplitMix64(seed));
    cosmetic.Seed(SplitMix64(seed));
}

}  // namespace engine

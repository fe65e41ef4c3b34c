#pragma once
// Whole-number arithmetic that stops at the ends of `int` instead of overflowing. The preference
// store holds any 32-bit value, a hand-edited or damaged file included, so a stored balance,
// level or count may sit at INT_MAX or INT_MIN; adding a run's coins to it or counting one more
// token must then stay there rather than be undefined behaviour.
#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine {

constexpr int SaturatingAdd(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

constexpr int SaturatingSub(int a, int b) {
    const std::int64_t difference = std::int64_t{a} - std::int64_t{b};
    return static_cast<int>(std::clamp<std::int64_t>(difference, INT_MIN, INT_MAX));
}

}  // namespace engine

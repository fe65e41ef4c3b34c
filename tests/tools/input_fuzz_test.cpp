// The short form of the input fuzzer: six hundred random actions on the assembled game under
// the test build's sanitizers, on two fixed seeds. The long form is tools/input_fuzz.
#include "input_fuzz/input_fuzz.h"

#include <gtest/gtest.h>

namespace input_fuzz {
namespace {

TEST(InputFuzz, RandomInputNeverBreaksTheGame) {
    for (const uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Result r = input_fuzz::Run({.seed = seed, .actions = 600});
        EXPECT_EQ(r.actions, 600);
        // The random taps reach past the main menu: buttons were used and runs were begun.
        EXPECT_GT(r.landedTaps, 25);
        EXPECT_GT(r.runsStarted, 0);
        EXPECT_EQ(r.errorLines, 0) << r.firstError;
    }
}

}  // namespace
}  // namespace input_fuzz

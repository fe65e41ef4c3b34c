// The short form of the input fuzzer: six hundred random actions on the assembled game under
// the test build's sanitizers, on two fixed seeds. The long form is tools/input_fuzz.
#include "input_fuzz/input_fuzz.h"

#include <gtest/gtest.h>

namespace input_fuzz {
namespace {

TEST(InputFuzz, RandomInputNeverBreaksTheGame) {
    // Seeds whose random walk gets past the main menu into runs: since the main menu offers the
    // run-code screen, many walks spend their taps there (3 of seeds 5 to 12 start a run).
    for (const uint64_t seed : {5u, 7u}) {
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

// The short form of the input fuzzer, under the test build's sanitizers: a few hundred random
// actions on the assembled game from fixed seeds. The long form is tools/input_fuzz.
#include "input_fuzz/input_fuzz.h"

#include <gtest/gtest.h>

namespace input_fuzz {
namespace {

TEST(InputFuzz, RandomInputNeverBreaksTheGame) {
    // Seeds whose random walk gets past the main menu into runs: since the main menu offers the
    // run-code screen, many walks spend their taps there (3 of seeds 1 to 10 do not start one).
    for (const uint64_t seed : {3u, 7u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Result r = input_fuzz::Run({.seed = seed, .actions = 600});
        EXPECT_EQ(r.actions, 600);
        // The random taps reach past the main menu: buttons were used and runs were begun.
        EXPECT_GT(r.landedTaps, 25);
        EXPECT_GT(r.runsStarted, 0);
        EXPECT_EQ(r.errorLines, 0) << r.firstError;
    }
}

TEST(InputFuzz, RandomInputNeverBreaksTheRaceTheRunCodeTheWatchOrTheViewer) {
    // Many short starts, so that they race the ghost of a run kept by an earlier one and begin
    // on run codes; the walk of this seed also opens LAST 10 S and the replay viewer (seed 15
    // did until the main menu gained TODAY'S TOWER, which changed where its taps land).
    const Result r = input_fuzz::Run({.seed = 18, .actions = 800, .actionsPerStart = 200});
    EXPECT_EQ(r.actions, 800);
    EXPECT_GT(r.ghostStarts, 0);
    EXPECT_GT(r.codeStarts, 0);
    EXPECT_GT(r.lastSeconds, 0);
    EXPECT_GT(r.viewerWatches, 0);
    EXPECT_EQ(r.errorLines, 0) << r.firstError;
}

TEST(InputFuzz, EveryStartOnTheRealStoreFindsWhatTheLastOneLeft) {
    // The game's SQLite file, opened again at each of the many starts: whatever the random
    // walk bought, banked or reset, the next start reads it back whole.
    const Result r =
        input_fuzz::Run({.seed = 15, .actions = 800, .actionsPerStart = 200, .realStore = true});
    EXPECT_EQ(r.actions, 800);
    EXPECT_EQ(r.storeOpens, r.starts);
    EXPECT_GT(r.runsStarted, 0);
    EXPECT_EQ(r.errorLines, 0) << r.firstError;
}

}  // namespace
}  // namespace input_fuzz

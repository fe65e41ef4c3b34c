// Replays of the assembled game: every run a scripted session plays is recorded, and a fresh
// scene built from each replay alone plays it to the same end, hash for hash: the first run
// (begun by a tap between two steps) and the second (begun inside a frame from the end-of-run
// menu, after the first was banked, on a scene that had already played a run).
#include "content/replay_scene.h"

#include <gtest/gtest.h>

#include "game/replay/replay.h"
#include "support/scripted_session.h"

namespace content {
namespace {

TEST(ReplaySceneTest, EveryRecordedRunOfASessionPlaysAgainToItsRecordedEnd) {
    engine::MemoryStore store;
    const std::vector<game::Replay> replays = test_support::PlayScriptedSession(store);
    ASSERT_EQ(replays.size(), 2u);
    EXPECT_TRUE(replays[0].startsBeforeFrame);
    EXPECT_FALSE(replays[1].startsBeforeFrame);
    EXPECT_NE(replays[0].seed, replays[1].seed);
    for (const game::Replay& replay : replays) {
        SCOPED_TRACE(replay.seed);
        EXPECT_GT(replay.end.floor, 1) << "the script no longer takes the hero down";
        const game::ReplayReadResult read = game::ReadReplay(game::WriteReplay(replay));
        ASSERT_TRUE(read.replay) << read.error;
        EXPECT_EQ(*read.replay, replay);

        engine::Log log;
        log.SetEchoToStderr(false);
        const VerifyResult result = VerifyReplay(*read.replay, log);
        EXPECT_EQ(result.verdict, VerifyResult::Verdict::Match) << result.error;
        EXPECT_EQ(result.got, replay.end);
    }
}

}  // namespace
}  // namespace content

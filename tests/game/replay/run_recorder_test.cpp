// The recorder's death frame, which the end-of-run menu's LAST 10 S starts its stretch from: each
// run's own, in a process that plays several runs. The hero of the run before is still dead when
// the next run begins (his statistics are filled again a moment later), and that must not pass
// for the new run's death.
#include "game/replay/run_recorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "game/run/player_stats.h"
#include "support/assembled_game.h"

namespace game {
namespace {

TEST(RunRecorderTest, EveryRunOfAProcessWatchesFromItsOwnDeath) {
    engine::MemoryStore store;
    testing_support::AssembledGame game(store, 11);
    engine::Scene& scene = game.Scene();
    auto* recorder = game.Find<RunRecorder>("RunRecorder");
    const auto* stats = game.Find<PlayerStats>("Player");
    ASSERT_TRUE(recorder && stats);
    std::optional<uint32_t> watchedFrom;
    recorder->onWatchRequested = [&](const Replay&, uint32_t deathFrame) {
        watchedFrom = deathFrame;
    };

    // Three runs left to the drain, each begun from the menu before it: PLAY, then PLAY AGAIN
    // from the end-of-run menu twice.
    for (int frame = 0; frame < 10; ++frame) scene.Step(kReplayFrameTime);
    const char* const starts[] = {"RestartButton", "EndGameMenuRestartButton",
                                  "EndGameMenuRestartButton"};
    for (const char* start : starts) {
        SCOPED_TRACE(start);
        scene.UI().Tap(*scene.Find(start));
        std::optional<uint32_t> diedAt;
        bool aliveSeen = false;
        for (int frame = 0; frame < 6000 && !diedAt; ++frame) {
            scene.Step(kReplayFrameTime);
            aliveSeen |= !stats->dead;
            if (aliveSeen && stats->dead) diedAt = recorder->Current().end.frames;
        }
        ASSERT_TRUE(diedAt) << "the drain no longer ends a run within 100 s";
        // The menu opens 1.3 s after the death.
        for (int frame = 0; frame < 120; ++frame) scene.Step(kReplayFrameTime);
        watchedFrom.reset();
        scene.UI().Tap(*scene.Find("WatchLastSecondsButton"));
        ASSERT_TRUE(watchedFrom);
        EXPECT_GT(*diedAt, 600u) << "a run left alone lasts more than ten seconds";
        EXPECT_NEAR(static_cast<double>(*watchedFrom), static_cast<double>(*diedAt), 1.0);
    }
    recorder->onWatchRequested = nullptr;
}

}  // namespace
}  // namespace game

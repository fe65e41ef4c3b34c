// The web build keeps the replays' files in IndexedDB: every save hands the mirror the run it
// wrote, best.replay, and the oldest run it pruned (gone, so the mirror drops it too).
#include <gtest/gtest.h>

#include <vector>

#include "app/replay/replay_library.h"
#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace app::replay {
namespace {

namespace fs = std::filesystem;

class Mirror final : public engine::StoreMirror {
public:
    std::vector<std::vector<fs::path>> kept;
    std::vector<bool> existed;  // of each file of the last Keep, when it was handed over

    std::string Refusal() const override { return {}; }
    bool Keep(const std::vector<fs::path>& files) override {
        kept.push_back(files);
        existed.clear();
        for (const fs::path& file : files) existed.push_back(fs::exists(file));
        return true;
    }
};

TEST(ReplayLibraryMirror, EverySaveHandsOverWhatItWroteAndWhatItPruned) {
    const test_support::TempDir dir;
    engine::Log log;
    log.SetEchoToStderr(false);
    Mirror mirror;
    game::Replay run;
    run.gameVersion = "0.1.0";
    run.end = {.frames = 40, .score = 3, .floor = 5, .hash = 1};
    const fs::path folder = dir.Path() / kReplayFolder;
    const fs::path first = SaveRun(dir.Path(), run, log, &mirror);
    ASSERT_EQ(mirror.kept.size(), 1u);
    EXPECT_EQ(mirror.kept[0], (std::vector<fs::path>{first, folder / kBestReplay}));
    EXPECT_EQ(mirror.existed, (std::vector<bool>{true, true}));
    for (size_t i = 1; i < kKeptRuns; ++i) SaveRun(dir.Path(), run, log, &mirror);
    EXPECT_EQ(mirror.kept.back().size(), 2u);
    // The save past kKeptRuns prunes the first run: handed over as gone.
    const fs::path last = SaveRun(dir.Path(), run, log, &mirror);
    ASSERT_EQ(mirror.kept.size(), kKeptRuns + 1);
    EXPECT_EQ(mirror.kept.back(), (std::vector<fs::path>{last, folder / kBestReplay, first}));
    EXPECT_EQ(mirror.existed, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace app::replay

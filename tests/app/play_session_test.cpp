// The modes a game plays beside its scene, on the real assembled game: a race against the golden
// replay's ghost, a run code's tower and a plain game each play a run to its death, watch its
// last ten seconds (LAST 10 S) to the END, stop it with Escape and play on; the run then banks,
// whether by HOME, by PLAY AGAIN or by the game closing while it is watched, and its replay is
// kept. The race's ghost once stepped through a banner view its own scene had destroyed, as the
// watch's scene took the memory over (a crash that lost the run); the sanitizers see it here.
#include "app/play_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/replay/replay_library.h"
#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "game/replay/run_recorder.h"
#include "game/run/player_stats.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "support/temp_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(DOWNSPIRE_SOURCE_DIR) / "tests/content/replays/golden.replay";
constexpr uint32_t kCodeSeed = 4242;
constexpr int kEnergy = 50;

enum class Mode { Plain, Ghost, RunCode };
enum class Ending { HomeAfterTheWatch, PlayAgainAfterTheWatch, ClosedWhileWatching };

struct Case {
    const char* name;
    Mode mode;
    Ending ending;
};

class PlaySessionTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        log.SetEchoToStderr(false);
        store.SetInt("Currency Energy", kEnergy);
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = 3});
        PlayModes modes{.dataDir = dir.Path()};
        if (GetParam().mode == Mode::Ghost) {
            std::string why;
            modes.ghost = replay::LoadReplayFile(kGolden, why);
            ASSERT_TRUE(modes.ghost) << why;
        }
        if (GetParam().mode == Mode::RunCode) modes.runCode = game::RunCode{.seed = kCodeSeed};
        session.emplace(Scene(), std::move(modes), log);
        recorder = Scene().Find("RunRecorder")->Get<game::RunRecorder>();
        stats = Scene().Find("Player")->Get<game::PlayerStats>();
        ui = Scene().Find("UIManager")->Get<game::UIManager>();
    }

    engine::Scene& Scene() { return *loaded.scene; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Scene().Step(1.0 / 60.0);
            session->AfterFrame();
        }
    }
    void Tap(const char* name) {
        engine::SceneObject* button = Scene().Find(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(Scene().UI().Tap(*button)) << name;
        Frames(1);
    }
    size_t KeptReplays() const {
        size_t n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir.Path() / replay::kReplayFolder, ec)) {
            n += e.path().filename().string().starts_with("run-") ? 1 : 0;
        }
        return n;
    }

    engine::Log log;
    engine::MemoryStore store;
    test_support::TempDir dir;
    content::LoadedScene loaded;
    std::optional<PlaySession> session;
    game::RunRecorder* recorder = nullptr;
    game::PlayerStats* stats = nullptr;
    game::UIManager* ui = nullptr;
};

TEST_P(PlaySessionTest, ARunWatchedFromItsEndPlaysOnAndBanks) {
    Frames(2);
    if (GetParam().mode != Mode::RunCode) Tap("RestartButton");
    Frames(240);
    ASSERT_EQ(recorder->RunsBegun(), 1u);
    if (GetParam().mode == Mode::RunCode) {
        EXPECT_EQ(recorder->Current().seed, kCodeSeed);
    }
    EXPECT_EQ(store.GetInt("Currency Energy", -1), kEnergy - 5);
    EXPECT_EQ(session->Overlay() != nullptr, GetParam().mode == Mode::Ghost);
    Tap("PauseButton");
    Tap("EndGameButton");
    Frames(120);
    ASSERT_TRUE(stats->dead);
    const int coins = stats->coin;
    const int bankedBefore = store.GetInt("Currency Coin", 0);

    Tap("WatchLastSecondsButton");
    std::unique_ptr<replay::Watcher> watch = session->TakeWatch();
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(session->TakeWatch(), nullptr) << "one watch for one tap";
    if (GetParam().ending == Ending::ClosedWhileWatching) {
        for (int i = 0; i < 30; ++i) ASSERT_TRUE(watch->PlayPicture());
        session->Close();
    } else {
        int pictures = 0;
        while (!watch->Done() && pictures++ < 2000) ASSERT_TRUE(watch->PlayPicture());
        EXPECT_TRUE(watch->Done());
        EXPECT_EQ(std::string(watch->Overlay()->banner).rfind("END", 0), 0u);
        watch->Press(replay::Watcher::Control::Stop);
        EXPECT_FALSE(watch->PlayPicture());
        watch.reset();
        // Back at the end-of-run menu; a ghost goes on beside it.
        Frames(300);
        Tap(GetParam().ending == Ending::HomeAfterTheWatch ? "EndGameMenuHomeButton"
                                                           : "EndGameMenuRestartButton");
        Frames(120);
    }
    EXPECT_TRUE(ui->runSession->runBanked || GetParam().ending == Ending::PlayAgainAfterTheWatch);
    EXPECT_EQ(store.GetInt("Currency Coin", 0), bankedBefore + coins);
    EXPECT_EQ(KeptReplays(), 1u) << "the run's replay is kept";
    if (GetParam().ending == Ending::PlayAgainAfterTheWatch) {
        EXPECT_EQ(recorder->RunsBegun(), 2u);
        EXPECT_EQ(store.GetInt("Currency Energy", -1), kEnergy - 10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlaySessionTest,
    ::testing::Values(Case{"PlainHome", Mode::Plain, Ending::HomeAfterTheWatch},
                      Case{"PlainClosed", Mode::Plain, Ending::ClosedWhileWatching},
                      Case{"GhostHome", Mode::Ghost, Ending::HomeAfterTheWatch},
                      Case{"GhostPlayAgain", Mode::Ghost, Ending::PlayAgainAfterTheWatch},
                      Case{"GhostClosed", Mode::Ghost, Ending::ClosedWhileWatching},
                      Case{"RunCodeHome", Mode::RunCode, Ending::HomeAfterTheWatch},
                      Case{"RunCodeClosed", Mode::RunCode, Ending::ClosedWhileWatching}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace app

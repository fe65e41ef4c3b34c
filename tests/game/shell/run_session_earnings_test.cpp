// What the banking pays beyond the run's takings, on the assembled game (seed 7) over the
// game's own SQLite store, opened afresh for every session as a new start of the game would:
// the end-of-run menu lists the feats met and the day's first run, the banking pays them with
// the run, and no later run (after a reload, on the same day) pays them again; the next UTC day's
// first run pays its bonus again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/ui_text.h"
#include "game/balances/currency_manager.h"
#include "game/progression/run_earnings.h"
#include "game/run/player_stats.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "support/temp_dir.h"

namespace game {
namespace {

constexpr int64_t kMidnight = 1798761600;  // 2027-01-01 00:00:00 UTC

class RunSessionEarningsTest : public ::testing::Test {
protected:
    // One start of the game: a run given up on floor 1 with `chests` chests opened, its end-of-run
    // list, then HOME. Returns the list; `crystal` is the balance after the banking.
    std::string PlaySession(int64_t now, int chests, int& crystal) {
        engine::Log log;
        log.SetEchoToStderr(false);
        engine::OpenResult store = engine::OpenSqliteStore(dir_.Path(), log);
        if (!store) {
            ADD_FAILURE() << "no store";
            return {};
        }
        if (!store->HasKey("Runs Banked")) store->SetInt("Runs Banked", 9);
        engine::FixedWallClock clock(now);
        content::LoadedScene loaded =
            content::BuildScene({.services = {&log, store.get(), nullptr, &clock}, .seed = 7});
        engine::Scene& scene = *loaded.scene;
        const auto play = [&scene](float seconds) {
            for (float t = 0.0f; t < seconds; t += engine::Scene::kPhysicsStep)
                scene.Step(engine::Scene::kPhysicsStep);
        };
        play(engine::Scene::kPhysicsStep);
        auto* ui = scene.Find("UIManager")->Get<UIManager>();
        auto* stats = scene.Find("Player")->Get<PlayerStats>();
        ui->RestartButton();
        play(2.0f);
        stats->tally.chests = chests;
        ui->runSession->EndGameButton();
        play(PlayerStats::kEndGameMenuDelay + 0.1f);
        EXPECT_TRUE(ui->endGameMenu->ActiveSelf());
        const std::string list = ui->runSession->endGameMenuEarnedText->text;
        ui->runSession->EndGameMenuHomeButton();
        crystal = store->GetInt("Currency Crystal", -1);
        return list;
    }

    test_support::TempDir dir_;
};

TEST_F(RunSessionEarningsTest, AFeatAndTheDaysBonusPayOnceAcrossReloads) {
    int crystal = 0;
    // The tenth run, with its first chest, on the first day: two feats and the day's bonus.
    EXPECT_EQ(PlaySession(kMidnight + 3600, 1, crystal),
              "+15  Open a chest\n+15  Play 10 runs\n+15  First run today");
    EXPECT_EQ(crystal, CurrencyManager::kFirstStartCrystal + 45);
    // Another start of the game the same day, one chest more: nothing more to pay.
    EXPECT_EQ(PlaySession(kMidnight + 86399, 1, crystal), "");
    EXPECT_EQ(crystal, CurrencyManager::kFirstStartCrystal + 45);
    // The first second of the next day.
    EXPECT_EQ(PlaySession(kMidnight + 86400, 0, crystal), "+15  First run today");
    EXPECT_EQ(crystal, CurrencyManager::kFirstStartCrystal + 60);
}

}  // namespace
}  // namespace game

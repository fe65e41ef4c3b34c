// TODAY'S TOWER in the assembled game on a fixed clock: the button starts a run on the day's
// tower and shows the time left; the day's best keeps the best banked try of the day, a try of
// a newer day replaces it, a run begun by PLAY is no try, the day's run code is one, and the day
// turning at midnight UTC empties it. A try's replay re-simulates to its recorded end without the
// device's clock.
#include "game/shell/daily_tower.h"

#include <gtest/gtest.h>

#include <climits>

#include "content/replay_scene.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/balances/currency_manager.h"
#include "game/replay/daily_tower_code.h"
#include "game/replay/run_recorder.h"
#include "game/run/player_stats.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"
#include "support/scripted_session.h"

namespace game {
namespace {

constexpr int64_t kDay = 20822;  // 2027-01-04
constexpr int64_t k2300 = kDay * kSecondsPerDay + 23 * 3600;

class DailyTowerTest : public ::testing::Test {
protected:
    DailyTowerTest() {
        game.Scene().Step(engine::Scene::kPhysicsStep);
        currency->energy = 100;
    }
    enum class Start { TodaysTower, Play, DailyCode };
    // A run begun by `start` that ends with `score`, banked by HOME.
    void Try(int score, Start start) {
        switch (start) {
            case Start::TodaysTower:
                daily_->TodaysTowerButton();
                break;
            case Start::Play:
                ui->RestartButton();
                break;
            case Start::DailyCode:
                ui->runSession->StartRunOnSeed(DailySeed(UtcDay(clock.UnixSeconds())));
                break;
        }
        stats->score = score;
        ui->OpenEndGameMenu();
        ui->runSession->EndGameMenuHomeButton();
    }

    engine::FixedWallClock clock{k2300};
    engine::MemoryStore store;
    testing_support::AssembledGame game{store, 7, &clock};
    DailyTower* daily_ = game.Find<DailyTower>("DailyTower");
    UIManager* ui = game.Find<UIManager>("UIManager");
    RunRecorder* recorder = game.Find<RunRecorder>("RunRecorder");
    PlayerStats* stats = game.Find<PlayerStats>("Player");
    CurrencyManager* currency = game.Find<CurrencyManager>("currencyManager");
};

TEST_F(DailyTowerTest, TheButtonStartsTheDaysTowerAndCountsTheDayDown) {
    game.Scene().Step(engine::Scene::kPhysicsStep);
    EXPECT_EQ(daily_->timeLeftText->text, "1H 00M");
    clock.Set(kDay * kSecondsPerDay + kSecondsPerDay - 61);
    game.Scene().Step(engine::Scene::kPhysicsStep);
    EXPECT_EQ(daily_->timeLeftText->text, "1M LEFT");
    clock.Set(kDay * kSecondsPerDay + kSecondsPerDay - 1);
    game.Scene().Step(engine::Scene::kPhysicsStep);
    EXPECT_EQ(daily_->timeLeftText->text, "<1M LEFT");

    daily_->TodaysTowerButton();
    EXPECT_TRUE(recorder->Recording());
    EXPECT_EQ(recorder->Current().seed, DailySeed(kDay));
    EXPECT_EQ(currency->energy, 95);
    // Without the energy for a run nothing begins and the next PLAY is on a tower of its own.
    ui->OpenEndGameMenu();
    ui->runSession->EndGameMenuHomeButton();
    currency->energy = 0;
    const uint32_t runs = recorder->RunsBegun();
    daily_->TodaysTowerButton();
    EXPECT_EQ(recorder->RunsBegun(), runs);
    EXPECT_FALSE(recorder->nextRunSeed.has_value());
}

TEST_F(DailyTowerTest, TheDaysBestKeepsTheBestTryOfTheDay) {
    EXPECT_EQ(daily_->TodaysBest(), std::nullopt);
    struct Step {
        int score;
        Start start;
        int64_t clock;
        int bestAfter;
    };
    const Step steps[] = {
        {5, Start::TodaysTower, k2300, 5},         // the first try
        {3, Start::TodaysTower, k2300, 5},         // a worse one keeps it
        {100, Start::Play, k2300, 5},              // PLAY is no try
        {7, Start::DailyCode, k2300, 7},           // the day's run code is one
        {9, Start::TodaysTower, k2300 + 3599, 9},  // the last second of the day
        {2, Start::TodaysTower, k2300 + 3600, 2},  // the next day starts again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.score);
        clock.Set(s.clock);
        Try(s.score, s.start);
        EXPECT_EQ(daily_->TodaysBest(), s.bestAfter);
        EXPECT_EQ(store.GetInt(std::string(DailyTower::kBestKey), -1), s.bestAfter);
        EXPECT_EQ(store.GetInt(std::string(DailyTower::kDayKey), -1), UtcDay(s.clock));
    }
    // A damaged store's day that no tower has does not shut the next try out.
    for (const int hostile : {INT_MAX, INT_MIN, -1}) {
        store.SetInt(std::string(DailyTower::kDayKey), hostile);
        Try(4, Start::TodaysTower);
        EXPECT_EQ(daily_->TodaysBest(), 4) << hostile;
    }
    // The day after without a try: nothing yet.
    clock.Set(k2300 + 3600 + kSecondsPerDay);
    EXPECT_EQ(daily_->TodaysBest(), std::nullopt);
}

// The day's best is written at the banking of a try; a replay of it, re-simulated on no clock at
// all, must write the same, or its end (which hashes the store) would not match.
TEST(DailyTowerReplayTest, ATrysReplayMatchesWithoutTheClock) {
    const engine::FixedWallClock noon(kDay * kSecondsPerDay + kSecondsPerDay / 2);
    engine::MemoryStore store;
    const std::vector<Replay> runs = test_support::PlayScriptedSession(
        store, {.seed = 3, .startButton = "TodaysTowerButton", .clock = &noon});
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].seed, DailySeed(kDay));
    EXPECT_EQ(store.GetInt(std::string(DailyTower::kDayKey), -1), kDay);
    engine::Log log;
    log.SetEchoToStderr(false);
    const content::VerifyResult verified = content::VerifyReplay(runs[0], log);
    EXPECT_EQ(verified.verdict, content::VerifyResult::Verdict::Match) << verified.error;
}

// PLAY never draws a day's tower: over many draws of the scene's own stream none is one.
TEST(DailyTowerReplayTest, PlayNeverLandsOnADaysTower) {
    engine::MemoryStore store;
    testing_support::AssembledGame game(store, 11);
    auto* ui = game.Find<UIManager>("UIManager");
    auto* recorder = game.Find<RunRecorder>("RunRecorder");
    auto* currency = game.Find<CurrencyManager>("currencyManager");
    game.Scene().Step(engine::Scene::kPhysicsStep);
    for (int i = 0; i < 50; ++i) {
        currency->energy = 100;
        ui->RestartButton();
        EXPECT_EQ(DailyDayOfSeed(recorder->RunSeed()), std::nullopt) << recorder->RunSeed();
        ui->OpenEndGameMenu();
        ui->runSession->EndGameMenuHomeButton();
    }
}

}  // namespace
}  // namespace game

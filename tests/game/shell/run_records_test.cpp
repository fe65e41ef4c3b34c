// The end-of-run menu's floor and records on the assembled game (seed 7): a run given up on
// floor 1 with a given score, against the records a store holds. A record is new exactly when
// the run goes past it; the banking then stores the deeper floor, and only a deeper one.
#include "game/shell/run_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/run/player_stats.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

struct Case {
    const char* name;
    std::optional<int> bestFloor;  // unset: a store from before the key
    int highScore;
    int score;
    float giveUpAfter;  // seconds after PLAY
    bool newBestFloor;
    bool newHighScore;
    const char* bestFloorText;
    const char* highScoreText;
    int bestFloorAfter;
};

constexpr float kStanding = 2.0f;  // the hero has landed on floor 1
constexpr int kMax = 2147483647;

class RunRecordsTest : public ::testing::TestWithParam<Case> {};

TEST_P(RunRecordsTest, MarksANewRecordOnlyWhenTheRunBeatsTheStoredOne) {
    const Case& c = GetParam();
    engine::MemoryStore store;
    if (c.bestFloor) store.SetInt(game::kBestFloorKey, *c.bestFloor);
    store.SetInt("High Score", c.highScore);
    testing_support::AssembledGame game(store);
    engine::Scene& scene = game.Scene();
    const auto play = [&scene](float seconds) {
        for (float t = 0.0f; t < seconds; t += engine::Scene::kPhysicsStep)
            scene.Step(engine::Scene::kPhysicsStep);
    };
    play(engine::Scene::kPhysicsStep);
    auto* ui = game.Find<UIManager>("UIManager");
    auto* stats = game.Find<PlayerStats>("Player");
    auto* records = game.Find<RunRecords>("RunRecords");
    ui->RestartButton();
    play(c.giveUpAfter);
    stats->score = c.score;
    ui->runSession->EndGameButton();
    play(PlayerStats::kEndGameMenuDelay + 0.1f);
    ASSERT_TRUE(ui->endGameMenu->ActiveSelf());

    EXPECT_EQ(records->endGameMenuDepthText->text, "FLOOR 1");
    struct Shown {
        RunRecord record;
        bool isNew;
        const char* text;
    };
    for (const Shown& s : {Shown{RunRecord::bestFloor, c.newBestFloor, c.bestFloorText},
                           Shown{RunRecord::highScore, c.newHighScore, c.highScoreText}}) {
        const RunRecordWidgets& widgets = records->record[static_cast<std::size_t>(s.record)];
        EXPECT_EQ(widgets.newBest->ActiveInHierarchy(), s.isNew);
        EXPECT_EQ(widgets.standing->Object().ActiveInHierarchy(), !s.isNew);
        if (!s.isNew) {
            EXPECT_EQ(widgets.standing->text, s.text);
        }
    }

    ui->runSession->EndGameMenuHomeButton();
    EXPECT_EQ(store.GetInt(game::kBestFloorKey, -1), c.bestFloorAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunRecordsTest,
    ::testing::Values(
        Case{"OlderStoreWithoutTheKey", std::nullopt, 0, 0, kStanding, true, false, "",
             "HIGH SCORE 0", 1},
        Case{"EqualToBoth", 1, 4, 4, kStanding, false, false, "BEST FLOOR 1", "HIGH SCORE 4", 1},
        Case{"ScoreBeatenByOne", 1, 4, 5, kStanding, false, true, "BEST FLOOR 1", "", 1},
        Case{"ShortOfBoth", 7, 9, 2, kStanding, false, false, "BEST FLOOR 7", "HIGH SCORE 9", 7},
        // Shown as every amount is, cut to six characters.
        Case{"LongestValues", kMax, kMax, 3, kStanding, false, false, "BEST FLOOR 2.1B",
             "HIGH SCORE 2.1B", kMax},
        // A damaged value below any floor is beaten by the first floor.
        Case{"NegativeBestFloor", -5, 0, 1, kStanding, true, true, "", "", 1},
        // Given up while still dropping into the tower: the dying hero falls on to floor 1.
        Case{"GivenUpBeforeTheTower", 3, 0, 0, 0.7f, false, false, "BEST FLOOR 3", "HIGH SCORE 0",
             3}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game

#include "game/shell/leaderboard.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/replay/daily_tower_code.h"
#include "game/shell/daily_tower.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

struct RecordCase {
    int highScore;
    int bestFloor;
    const char* shownScore;
    const char* shownFloor;
};

// The records are read as the screen opens: the store is written after the game started.
TEST(LeaderboardTest, OpeningShowsTheStoredRecordsInTheirAmountForm) {
    // Large amounts are shortened, so 2147483647 reads "2.1B", and negative records read "0".
    const RecordCase kCases[] = {
        {0, 0, "0", "0"},
        {14, 23, "14", "23"},
        {INT_MAX, INT_MAX, "2.1B", "2.1B"},
        {-7, INT_MIN, "0", "0"},
    };
    for (const RecordCase& c : kCases) {
        engine::MemoryStore store;
        store.SetInt("High Score", c.highScore);
        testing_support::AssembledGame game(store);
        auto* ui = game.Find<UIManager>("UIManager");
        auto* board = game.Find<Leaderboard>("leaderboard");
        ASSERT_TRUE(ui && board);
        // One step runs the start calls before the screen opens. The best floor is written only
        // after it, so a value read at the start would be out of date.
        game.Scene().Step(engine::Scene::kPhysicsStep);
        store.SetInt("Best Floor", c.bestFloor);
        ui->OpenLeaderboard();
        EXPECT_TRUE(ui->menuOpen);
        EXPECT_EQ(board->recordText[0]->text, c.shownScore) << c.highScore;
        // Index 0 of the record texts is the score and index 1 the floor.
        EXPECT_EQ(board->recordText[1]->text, c.shownFloor) << c.bestFloor;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class FakeBoard : public DailyBoard {
public:
    DailyBoardView View() const override { return view; }
    void Refresh(int64_t day) override { asked.push_back(day); }
    DailyBoardView view;
    std::vector<int64_t> asked;
};

constexpr int64_t kDay = 20822;  // 2027-01-04

struct BoardedGame {
    explicit BoardedGame(DailyBoard* board) : game(store, 7, &clock, board) {
        ui = game.Find<UIManager>("UIManager");
        logic = game.Find<Leaderboard>("leaderboard");
        game.Scene().Step(engine::Scene::kPhysicsStep);
    }
    engine::FixedWallClock clock{kDay * kSecondsPerDay + 600};
    engine::MemoryStore store;
    testing_support::AssembledGame game;
    UIManager* ui = nullptr;
    Leaderboard* logic = nullptr;
};

// The day's board as the service tells it, shown as it arrives while the screen is open; the
// service unreachable, or none set, and the screen says so and shows the device's best.
TEST(LeaderboardTest, TheDaysBoardComesFromTheServiceOrSaysItIsOffline) {
    FakeBoard board;
    BoardedGame g(&board);
    g.store.SetInt(std::string(DailyTower::kDayKey), kDay);
    g.store.SetInt(std::string(DailyTower::kBestKey), 12);
    g.ui->OpenLeaderboard();
    EXPECT_EQ(board.asked, std::vector<int64_t>{kDay});
    EXPECT_EQ(g.logic->dailyTitleText->text, "TODAY'S TOWER  2027-01-04");
    EXPECT_EQ(g.logic->dailyNoteText->text, "ASKING THE BOARD...");
    EXPECT_EQ(g.logic->dailyPlaceText->text, "YOUR BEST TODAY: 12");

    board.view = {.state = DailyBoardView::State::Online,
                  .day = kDay,
                  .top = {{1, 30, 19, "ADA"}, {2, 12, 14, "you"}},
                  .yourPlace = 2,
                  .players = 2,
                  .unsent = 1};
    g.game.Scene().Step(engine::Scene::kPhysicsStep);
    EXPECT_EQ(g.logic->dailyRowText[0]->text, "1.  ADA   30  (FLOOR 19)");
    EXPECT_EQ(g.logic->dailyRowText[1]->text, "2.  you   12  (FLOOR 14)");
    EXPECT_EQ(g.logic->dailyRowText[2]->text, "");
    EXPECT_EQ(g.logic->dailyPlaceText->text, "YOUR PLACE: 2 OF 2");
    EXPECT_EQ(g.logic->dailyNoteText->text, "EVERY RUN RE-PLAYED BY THE BOARD  1 RUN TO SEND");

    // Yesterday's answer is not today's board.
    board.view.day = kDay - 1;
    g.game.Scene().Step(engine::Scene::kPhysicsStep);
    EXPECT_EQ(g.logic->dailyRowText[0]->text, "THE DAY'S TOP RUNS SHOW ONLINE");

    board.view = {.state = DailyBoardView::State::Offline, .day = kDay, .unsent = 3};
    g.game.Scene().Step(engine::Scene::kPhysicsStep);
    EXPECT_EQ(g.logic->dailyNoteText->text, "OFFLINE: YOUR BEST ON THIS DEVICE  3 RUNS TO SEND");
    EXPECT_EQ(g.logic->dailyPlaceText->text, "YOUR BEST TODAY: 12");
    EXPECT_EQ(g.logic->dailyRowText[1]->text, "");

    BoardedGame none(nullptr);
    none.ui->OpenLeaderboard();
    EXPECT_EQ(none.logic->dailyNoteText->text, "OFFLINE: NO LEADERBOARD SET");
    EXPECT_EQ(none.logic->dailyPlaceText->text, "NO TRY TODAY YET");
}

}  // namespace
}  // namespace game

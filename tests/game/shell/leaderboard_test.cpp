/*
 * Checks the texts the leaderboard shows for the stored high score and best floor when it is
 * opened through the UI manager.
 */
#include "game/shell/leaderboard.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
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

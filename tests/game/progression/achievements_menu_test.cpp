/*
 * Checks how stored numbers turn into feat progress, first through MeasureFeats alone and then
 * through the assembled screen. The table-driven test fills an empty in-memory store for each case
 * and compares the shown value and done flag of each feat by its position in kFeats. The last test
 * changes the store between start-up and the opening of the menu, then reads the texts and medals
 * that the screen ended up with.
 */
#include "game/progression/achievements_menu.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/progression/story_menu.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

// The story feat's goal in the table: storing kFragments finishes it, while kFragments - 1 shows
// 11 and leaves it open.
constexpr int kFragments = 12;

struct StoreCase {
    const char* what;
    // Keys left out are absent from the store, so MeasureFeats uses its own default for them; that
    // is how an empty list still gives one hero. An initializer_list only points at its pairs, so
    // keep the cases as static objects initialised in place: one returned from a function would
    // refer to dead storage.
    std::initializer_list<std::pair<const char*, int>> stored;
    // By kFeats: the shown progress and whether the feat is done.
    std::array<int, kFeatCount> value;
    // Best Floor 49 shows 10, 20, 49, 49 for the floor feats: the first two are capped at their
    // goals and done, the other two show the stored value and stay open.
    std::array<bool, kFeatCount> done;
};

// Feats in kFeats order: floor 10, 20, 50, 100; score 10, 25, 50; heroes; badges; story.
const StoreCase kCases[] = {
    {"a new player owns the first hero only",
     {},
     {0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
     {false, false, false, false, false, false, false, false, false, false}},
    {"a median player: floor 11, score 6, two heroes, three badges, two fragments",
     {{"Best Floor", 11},
      {"High Score", 6},
      {"Character 2 Unlocked", 1},
      {"Orb of Jump Level", 1},
      {"Orb of Blink Level", 3},
      {"Stone of Life (Blink) Level", 2},
      {"Max Fragment Number", 2}},
     {10, 11, 11, 11, 6, 6, 6, 2, 3, 2},
     {true, false, false, false, false, false, false, false, false, false}},
    {"exactly at every goal",
     {{"Best Floor", 100},
      {"High Score", 50},
      {"Character 2 Unlocked", 1},
      {"Character 3 Unlocked", 1},
      {"Character 4 Unlocked", 1},
      {"Character 5 Unlocked", 1},
      {"Character 6 Unlocked", 1},
      {"Orb of Jump Level", 1},
      {"Orb of Blink Level", 1},
      {"Orb of Health Level", 1},
      {"Boots of Warrior Level", 1},
      {"Amulet of True Sight Level", 1},
      {"Shield of Deflection Level", 1},
      {"Shield of Evasion Level", 1},
      {"Shield of Reduction Level", 1},
      {"Healer Dust of Blink Level", 1},
      {"Stone of Life (Health) Level", 1},
      {"Stone of Life (Jump) Level", 1},
      {"Stone of Life (Blink) Level", 1},
      {"Max Fragment Number", kFragments}},
     {10, 20, 50, 100, 10, 25, 50, 6, 12, 12},
     {true, true, true, true, true, true, true, true, true, true}},
    {"one short of every goal",
     {{"Best Floor", 49}, {"High Score", 24}, {"Max Fragment Number", kFragments - 1}},
     {10, 20, 49, 49, 10, 24, 24, 1, 0, 11},
     {true, true, false, false, true, false, false, false, false, false}},
    {"the largest values show as goals reached, never past them",
     {{"Best Floor", INT_MAX}, {"High Score", INT_MAX}, {"Max Fragment Number", INT_MAX}},
     {10, 20, 50, 100, 10, 25, 50, 1, 0, 12},
     {true, true, true, true, true, true, true, false, false, true}},
    {"negative values and flags other than 1 are no progress, even the first hero's",
     {{"Best Floor", -5},
      {"High Score", INT_MIN},
      {"Character 1 Unlocked", 0},
      {"Character 2 Unlocked", 2},
      {"Orb of Jump Level", -1},
      {"Max Fragment Number", -3}},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {false, false, false, false, false, false, false, false, false, false}},
};

TEST(MeasureFeatsTest, EachStoreGivesItsProgressAndDoneFeats) {
    for (const StoreCase& c : kCases) {
        // A fresh store for each case, or keys from an earlier case would count towards a later
        // one.
        engine::MemoryStore store;
        for (const auto& [key, value] : c.stored) store.SetInt(key, value);
        const auto progress = MeasureFeats(store, kFragments);
        for (std::size_t i = 0; i < kFeatCount; ++i) {
            EXPECT_EQ(progress[i].value, c.value[i]) << c.what << ": " << kFeats[i].name;
            EXPECT_EQ(progress[i].Done(), c.done[i]) << c.what << ": " << kFeats[i].name;
            EXPECT_GT(progress[i].goal, 0) << kFeats[i].name;
        }
    }
}

TEST(MeasureFeatsTest, AStoryWithoutFragmentsIsNeverRead) {
    engine::MemoryStore store;
    store.SetInt("Max Fragment Number", 5);
    // back() is the story feat, the last in kFeats. It is copied because the returned progress is
    // a temporary that dies at the end of this statement.
    const FeatProgress story = MeasureFeats(store, 0).back();
    EXPECT_EQ(story.goal, 0);
    EXPECT_EQ(story.value, 0);
    // Zero progress equals the zero goal, so comparing the two is not enough: a goal of zero must
    // not count as reached.
    EXPECT_FALSE(story.Done());
}

// The assembled screen: opening it reads the store as it is then, not as it was at start.
TEST(AchievementsMenuTest, OpeningTheScreenShowsTheStoreAsItIsNow) {
    engine::MemoryStore store;
    store.SetInt("High Score", 30);
    testing_support::AssembledGame game(store);
    auto* ui = game.Find<UIManager>("UIManager");
    auto* menu = game.Find<AchievementsMenu>("achievementsMenu");
    // Stops the test if either object was not found, before the pointers are used.
    ASSERT_TRUE(ui && menu);
    game.Scene().Step(engine::Scene::kPhysicsStep);
    // Written after a step has run, so a screen that kept its start-up values would still show
    // floor 0.
    store.SetInt("Best Floor", 12);
    ui->OpenAchievementsMenu();
    EXPECT_TRUE(ui->menuOpen);
    EXPECT_EQ(menu->highScore, 30);
    EXPECT_EQ(menu->highScoreText->text, "HIGH SCORE: 30");
    EXPECT_EQ(menu->feat[0].progress->text, "DONE");
    EXPECT_TRUE(menu->feat[0].medal->ActiveSelf());
    // Floor 12 passes the goal of 10, hence DONE and a medal above, but not the goal of 20, so the
    // count is shown.
    EXPECT_EQ(menu->feat[1].progress->text, "12/20");
    EXPECT_FALSE(menu->feat[1].medal->ActiveSelf());
    EXPECT_EQ(menu->feat[5].progress->text, "DONE");
    EXPECT_EQ(menu->feat[6].progress->text, "30/50");
    // The goal is taken from the story menu in the scene rather than from kFragments, so this
    // holds whatever number the scene sets.
    EXPECT_EQ(menu->feat[9].progress->text,
              "0/" + std::to_string(menu->storyMenu->lastFragmentNumber));
}

}  // namespace
}  // namespace game

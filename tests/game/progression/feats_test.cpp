#include "game/progression/feats.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "engine/store/memory_store.h"
#include "game/progression/run_tally.h"

namespace game {
namespace {

constexpr int kFragments = 12;

struct StoreCase {
    const char* what;
    std::initializer_list<std::pair<const char*, int>> stored;
    // The shown progress of the feats named; every other feat stands at 0.
    std::map<std::string, int> value;
};

const StoreCase kCases[] = {
    {"a new player owns the first hero only", {}, {{"Unlock a hero", 1}, {"Unlock every hero", 1}}},
    {"a median player: floor 11, score 6, two heroes, three badges, two fragments, 12 runs",
     {{"Best Floor", 11},
      {"High Score", 6},
      {"Character 2 Unlocked", 1},
      {"Orb of Jump Level", 1},
      {"Orb of Blink Level", 3},
      {"Stone of Life (Blink) Level", 2},
      {"Max Fragment Number", 2},
      {"Runs Banked", 12},
      {"Chests Opened", 1}},
     {{"Reach floor 10", 10}, {"Reach floor 20", 11}, {"Reach floor 30", 11},
      {"Reach floor 40", 11}, {"Reach floor 50", 11}, {"Reach floor 100", 11},
      {"Score 10", 6},        {"Score 25", 6},        {"Score 50", 6},
      {"Open a chest", 1},    {"Open 10 chests", 1},  {"Play 10 runs", 10},
      {"Play 25 runs", 12},   {"Play 50 runs", 12},   {"Play 100 runs", 12},
      {"Play 250 runs", 12},  {"Unlock a hero", 2},   {"Unlock every hero", 2},
      {"Own a badge", 1},     {"Own every badge", 3}, {"Read the whole story", 2}}},
    {"the largest values show as goals reached, never past them",
     {{"Best Floor", INT_MAX}, {"Enemies Stomped", INT_MAX}, {"Max Fragment Number", INT_MAX}},
     {{"Reach floor 10", 10},
      {"Reach floor 20", 20},
      {"Reach floor 30", 30},
      {"Reach floor 40", 40},
      {"Reach floor 50", 50},
      {"Reach floor 100", 100},
      {"Stomp an enemy", 1},
      {"Stomp 25 enemies", 25},
      {"Unlock a hero", 1},
      {"Unlock every hero", 1},
      {"Read the whole story", kFragments}}},
    {"negative values and flags other than 1 are no progress, even the first hero's",
     {{"Best Floor", -5},
      {"High Score", INT_MIN},
      {"Character 1 Unlocked", 0},
      {"Character 2 Unlocked", 2},
      {"Orb of Jump Level", -1},
      {"Runs Banked", -4},
      {"Max Fragment Number", -3}},
     {}},
};

TEST(MeasureFeatsTest, EachStoreGivesItsProgress) {
    for (const StoreCase& c : kCases) {
        engine::MemoryStore store;
        for (const auto& [key, value] : c.stored) store.SetInt(key, value);
        const auto progress = MeasureFeats(store, kFragments);
        for (std::size_t i = 0; i < kFeatCount; ++i) {
            const auto it = c.value.find(kFeats[i].name);
            const int expected = it == c.value.end() ? 0 : it->second;
            EXPECT_EQ(progress[i].value, expected) << c.what << ": " << kFeats[i].name;
            EXPECT_EQ(progress[i].Done(), expected == progress[i].goal)
                << c.what << ": " << kFeats[i].name;
            EXPECT_GT(progress[i].goal, 0) << kFeats[i].name;
        }
    }
}

TEST(MeasureFeatsTest, AStoryWithoutFragmentsIsNeverRead) {
    engine::MemoryStore store;
    store.SetInt("Max Fragment Number", 5);
    const FeatProgress story = MeasureFeats(store, 0).back();
    EXPECT_EQ(story.goal, 0);
    EXPECT_EQ(story.value, 0);
    EXPECT_FALSE(story.Done());
}

// Every feat has a name of its own (its paid key) and a reward; no paid key is a key of the
// game's schema or of its other records.
TEST(FeatTableTest, EveryFeatPaysUnderAKeyOfItsOwn) {
    std::map<std::string, int> keys;
    for (const FeatEntry& feat : kFeats) {
        EXPECT_GT(feat.reward, 0) << feat.name;
        EXPECT_EQ(++keys[FeatPaidKey(feat)], 1) << feat.name;
    }
    for (std::string_view key : kLifetimeKeys) EXPECT_EQ(keys.count(std::string(key)), 0u);
}

// A run adds its counts to the lifetime ones, keeps the better of its bests, and counts once.
TEST(MeasureFeatsTest, ARunAddsToTheStanding) {
    engine::MemoryStore store;
    store.SetInt("Best Floor", 14);
    store.SetInt("Best Clean Floors", 6);
    store.SetInt("Chests Opened", 2);
    RunTally tally;
    tally.chests = 3;
    tally.cleanFloors = 4;
    const Standing s = WithRun(ReadStanding(store), 12, 9, tally);
    EXPECT_EQ(s[static_cast<std::size_t>(FeatMeasure::bestFloor)], 14);
    EXPECT_EQ(s[static_cast<std::size_t>(FeatMeasure::highScore)], 9);
    EXPECT_EQ(s[static_cast<std::size_t>(FeatMeasure::runsPlayed)], 1);
    EXPECT_EQ(s[static_cast<std::size_t>(FeatMeasure::chestsOpened)], 5);
    EXPECT_EQ(s[static_cast<std::size_t>(FeatMeasure::cleanFloors)], 6);
}

// Floors left clean in a row: a hit on a floor breaks the row, and the lobby is no floor.
TEST(RunTallyTest, CountsTheLongestRowOfFloorsLeftWithoutAHit) {
    RunTally t;
    t.FloorReached(0);
    t.FloorReached(1);
    t.FloorReached(2);  // floor 1 clean
    t.FloorReached(2);
    t.FloorReached(3);  // floor 2 clean
    t.Hurt();
    t.FloorReached(4);  // floor 3 hit
    t.FloorReached(3);  // back up a floor: nothing
    t.FloorReached(5);  // floor 4 clean
    EXPECT_EQ(t.cleanFloors, 2);
}

}  // namespace
}  // namespace game

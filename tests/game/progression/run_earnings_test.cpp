#include "game/progression/run_earnings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/store/memory_store.h"
#include "game/progression/run_tally.h"

namespace game {
namespace {

constexpr int kFragments = 10;
// 2027-01-01 00:00:00 UTC and the second before it.
constexpr int64_t kMidnight = 1798761600;
constexpr int64_t kLastSecondOfTheDay = kMidnight - 1;

RunEarnings Bank(engine::MemoryStore& store, int floor, int64_t now, const RunTally& tally = {}) {
    RunEarnings e = EarningsOfRun(store, floor, 0, tally, now, kFragments);
    StoreEarnings(store, e);
    return e;
}

bool Has(const RunEarnings& e, const std::string& what) {
    for (const RunEarnings::Line& line : e.lines)
        if (line.what == what) return true;
    return false;
}

// The first run of a UTC day pays its bonus once: not again that day, again from the first
// second of the next.
TEST(RunEarningsTest, TheDaysFirstRunPaysOnceADayFromMidnightUtc) {
    engine::MemoryStore store;
    EXPECT_TRUE(Has(Bank(store, 1, kLastSecondOfTheDay - 3600), "First run today"));
    const RunEarnings sameDay = Bank(store, 1, kLastSecondOfTheDay);
    EXPECT_FALSE(Has(sameDay, "First run today"));
    EXPECT_EQ(sameDay.crystal, 0);
    const RunEarnings nextDay = Bank(store, 1, kMidnight);
    EXPECT_TRUE(Has(nextDay, "First run today"));
    EXPECT_EQ(nextDay.crystal, kDailyFirstRunCrystal);
    EXPECT_FALSE(Has(Bank(store, 1, kMidnight + 1), "First run today"));
}

// Each region pays the first time a run reaches it, and never again; a run that passes two new
// regions is paid both. Region 1 pays nothing.
TEST(RunEarningsTest, ARegionReachedTheFirstTimePaysOnce) {
    engine::MemoryStore store;
    const int64_t now = kMidnight;
    EXPECT_EQ(Bank(store, 10, now).lines.size(), 2u);  // the day and "Reach floor 10"
    const RunEarnings second = Bank(store, 11, now);
    ASSERT_TRUE(Has(second, "Region 2 reached"));
    EXPECT_EQ(second.crystal, kRegionRewards[0].crystal);
    EXPECT_EQ(second.book, kRegionRewards[0].book);
    EXPECT_EQ(Bank(store, 19, now).crystal, 0);
    const RunEarnings deeper = Bank(store, 31, now);
    EXPECT_TRUE(Has(deeper, "Region 3 reached"));
    EXPECT_TRUE(Has(deeper, "Region 4 reached"));
    EXPECT_EQ(deeper.book, 2);
    EXPECT_EQ(Bank(store, 40, now).book, 0);
}

// A feat pays once: the run that meets it, and no later run.
TEST(RunEarningsTest, AFeatPaysTheRunThatMeetsItAndNoOther) {
    engine::MemoryStore store;
    RunTally chest;
    chest.chests = 1;
    const RunEarnings met = Bank(store, 2, kMidnight, chest);
    EXPECT_TRUE(Has(met, "Open a chest"));
    EXPECT_EQ(store.GetInt("Feat Paid: Open a chest", 0), 1);
    EXPECT_EQ(store.GetInt("Chests Opened", 0), 1);
    EXPECT_FALSE(Has(Bank(store, 2, kMidnight, chest), "Open a chest"));
    EXPECT_EQ(store.GetInt("Chests Opened", 0), 2);
}

// More lines than the menu holds: the last one sums the rest.
TEST(RunEarningsTest, TheListSumsWhatDoesNotFit) {
    RunEarnings e;
    e.lines = {{"A", 1, 0}, {"B", 2, 0}, {"C", 3, 1}, {"D", 4, 0}};
    EXPECT_EQ(EarningsText(e, 4), "+1  A\n+2  B\n+3 +1 BOOK  C\n+4  D");
    EXPECT_EQ(EarningsText(e, 3), "+1  A\n+2  B\n+7 +1 BOOK  and 2 more");
    EXPECT_EQ(EarningsText({}, 3), "");
}

}  // namespace
}  // namespace game

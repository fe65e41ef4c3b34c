// The daily tower's rule: dates to days and back (leap days, the ends of the range, texts that
// are no date), the moment a day ends, and seeds worked out by hand from the documented formula
// (in Python: (date - 1970-01-01).days * 2654435761 + 1013904223, mod 2**32).
#include "game/replay/daily_tower_code.h"

#include <gtest/gtest.h>

#include "game/replay/run_code.h"

namespace game {
namespace {

TEST(DailyTowerCodeTest, DatesSeedsAndBack) {
    struct Case {
        const char* date;
        int64_t day;
        uint32_t seed;
    };
    const Case cases[] = {
        {"1970-01-01", 0, 1013904223u},       {"2000-02-29", 11016, 2140896231u},
        {"2024-02-29", 19782, 791967429u},    {"2027-01-04", 20822, 4036154837u},
        {"9999-12-31", 2932896, 2764816895u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(ParseUtcDate(c.date), c.day);
        EXPECT_EQ(UtcDateText(c.day), c.date);
        EXPECT_EQ(DailySeed(c.day), c.seed);
        EXPECT_EQ(DailyDayOfSeed(c.seed), c.day);
        const RunCodeReadResult read = DecodeRunCode(DailyRunCode(c.day, "0.1.0"), "0.1.0");
        ASSERT_TRUE(read.code) << read.error;
        EXPECT_EQ(read.code->seed, c.seed);
        EXPECT_EQ(read.code->character, 1);
    }
    // A seed of no day in range, and the seed just past the last day.
    EXPECT_EQ(DailyDayOfSeed(DailySeed(kLastDailyDay + 1)), std::nullopt);
    EXPECT_EQ(DailyDayOfSeed(0), std::nullopt);
}

TEST(DailyTowerCodeTest, TextsThatAreNoDateAreRefused) {
    for (const char* text : {"", "2027-1-04", "2027-01-4", "2027/01/04", "2023-02-29", "2100-02-29",
                             "2027-13-01", "2027-00-10", "2027-04-31", "1969-12-31", "20270-01-04",
                             "2027-01-04 ", "+027-01-04", "2027-01-0x"}) {
        EXPECT_EQ(ParseUtcDate(text), std::nullopt) << text;
    }
}

TEST(DailyTowerCodeTest, TheDayEndsAtMidnightUtc) {
    struct Case {
        int64_t seconds;
        int64_t day;
        int64_t left;
    };
    const Case cases[] = {
        {0, 0, 86400},       {86399, 0, 1},          {86400, 1, 86400},          {-1, -1, 1},
        {-86400, -1, 86400}, {1799020799, 20821, 1}, {1799020800, 20822, 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UtcDay(c.seconds), c.day);
        EXPECT_EQ(SecondsLeftInUtcDay(c.seconds), c.left);
    }
    // The last second of one day and the first of the next have different towers.
    EXPECT_NE(DailySeed(UtcDay(1799020799)), DailySeed(UtcDay(1799020800)));
}

}  // namespace
}  // namespace game

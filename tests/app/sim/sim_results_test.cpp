// What a sweep writes: runs.csv read back as written, the summary's quartiles and regions, and
// the progress line.
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/progress_bar.h"
#include "app/sim/runs_csv.h"
#include "app/sim/summary.h"

namespace app::sim {
namespace {

std::vector<bots::RunResult> TwoRuns() {
    bots::RunResult a{.seed = 4,
                      .bot = "greedy",
                      .character = 1,
                      .started = true,
                      .floors = 12,
                      .score = 9,
                      .timeAlive = 36.5,
                      .coins = 20,
                      .crystal = 0,
                      .books = 1,
                      .chests = 1,
                      .merchants = 0,
                      .cut = false,
                      .causeOfDeath = "Thorn",
                      .hits = {{"Thorn", 2}}};
    bots::RunResult b = a;
    b.seed = 5;
    b.floors = 3;
    b.chests = 0;
    b.cut = true;
    b.causeOfDeath = "time limit";
    b.hits = {{"Fire Bat", 1}};
    return {a, b};
}

// The runs hold only two sources, Thorn and Fire Bat. The other four names are there without a
// single hit, which keeps the columns steady from sweep to sweep.
TEST(RunsCsvTest, KnownSourcesAreColumnsAlwaysAndOthersFollowThem) {
    const std::vector<std::string> sources = HitSources(TwoRuns());
    ASSERT_EQ(sources.size(), 6u);
    EXPECT_EQ(sources.front(), "Thorn");
    EXPECT_EQ(sources.back(), "Fire Bat");
}

TEST(RunsCsvTest, WhatIsWrittenReadsBackTheSame) {
    std::stringstream csv;
    WriteRunsCsv(csv, TwoRuns());
    std::vector<bots::RunResult> back;
    // An empty string means success; otherwise the reader returns the reason.
    ASSERT_EQ(ReadRunsCsv(csv, back), "");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].seed, 4u);
    EXPECT_EQ(back[0].floors, 12);
    EXPECT_EQ(back[0].timeAlive, 36.5);
    EXPECT_EQ(back[0].causeOfDeath, "Thorn");
    // Sources with a count of zero are columns in the file but don't come back as hits.
    ASSERT_EQ(back[0].hits.size(), 1u);
    EXPECT_EQ(back[0].hits[0].count, 2);
    EXPECT_TRUE(back[1].cut);
    ASSERT_EQ(back[1].hits.size(), 1u);
    EXPECT_EQ(back[1].hits[0].source, "Fire Bat");
}

TEST(RunsCsvTest, AMalformedFileSaysWhere) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"", "no header"},
        {"a,b\n", "the header is not that of runs.csv"},
        {"seed,bot,character,floors,score,time_alive,coins,crystal,books,chests,merchants,cut,"
         "cause_of_death,stomps,revives,clean_floors\n1,greedy,1\n",
         "row 2: 3 cells"},
        {"seed,bot,character,floors,score,time_alive,coins,crystal,books,chests,merchants,cut,"
         "cause_of_death,stomps,revives,clean_floors\nx,greedy,1,1,1,1,1,1,1,1,1,0,Thorn,0,0,0\n",
         "row 2: not a number where one belongs"},
    };
    for (const Case& c : cases) {
        std::stringstream in(c.text);
        std::vector<bots::RunResult> runs;
        EXPECT_EQ(ReadRunsCsv(in, runs), c.why) << c.text;
    }
}

TEST(SummaryTest, QuartilesInterpolateAndRegionsHoldTenFloors) {
    // The input is out of order on purpose. Sorted, the quartiles of five values fall on the
    // second and fourth, 2 and 4. Two values have no middle one, so the median lies halfway, at
    // 1.5, and an empty list gives 0 instead of failing.
    const Spread s = SpreadOf({4.0, 1.0, 3.0, 2.0, 5.0});
    EXPECT_EQ(s.q1, 2.0);
    EXPECT_EQ(s.median, 3.0);
    EXPECT_EQ(s.q3, 4.0);
    EXPECT_EQ(s.mean, 3.0);
    EXPECT_EQ(s.max, 5.0);
    EXPECT_EQ(SpreadOf({1.0, 2.0}).median, 1.5);
    EXPECT_EQ(SpreadOf({}).median, 0.0);
    struct Case {
        int floor;
        int region;
    };
    // Tries both sides of each edge: floors 10 and 11 part regions 1 and 2, floors 20 and 21 part
    // regions 2 and 3. Floor 0 counts as region 1.
    for (const Case c :
         {Case{0, 1}, Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{21, 3}})
        EXPECT_EQ(RegionOfFloor(c.floor), c.region) << c.floor;
}

TEST(SummaryTest, TheJsonNamesEachRegionsMainKillerAndTheRunsToEachPrice) {
    std::stringstream json;
    WriteSummaryJson(json, TwoRuns(), Speed{2.0, 4});
    const std::string text = json.str();
    EXPECT_NE(text.find("\"main_killer_by_region\": {\"1\": \"time limit\", \"2\": \"Thorn\"}"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"met_a_chest_or_merchant\": 0.5"), std::string::npos) << text;
    EXPECT_NE(text.find("\"main_cause_share\": 0.5"), std::string::npos) << text;
    // The first run (floor 12, a chest) pays Reach floor 10, Open a chest, the day's first run
    // and region 2: 5 + 15 + 15 + 15 + 10 crystal is GREEN's 50 at once, for both players.
    EXPECT_NE(text.find("{\"kind\": \"character\", \"name\": \"GREEN\", \"crystal\": 50, "
                        "\"runs\": [1, 1], \"days\": [1, 1], \"energy\": [5, 5]}"),
              std::string::npos)
        << text;
    // Slot 1 (100) and the cheapest first level (100): 200 crystal.
    EXPECT_NE(text.find("{\"kind\": \"milestone\", \"name\": \"slot 1 and a first badge\", "
                        "\"crystal\": 200"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("{\"kind\": \"slot\", \"name\": \"SLOT 3\", \"crystal\": 900"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"coins_for_a_runs_energy\": 100"), std::string::npos) << text;
    EXPECT_NE(text.find("\"runs_a_day\": 20"), std::string::npos) << text;

    // Runs that take nothing and reach no region: the first start's 5, the day's first run (15
    // on runs 1 and 21) and Play 10 runs (15) reach 50 on run 21; an advertisement's 6 a run on
    // run 5.
    std::vector<bots::RunResult> empty = TwoRuns();
    for (bots::RunResult& r : empty) {
        r.floors = 1;
        r.score = r.coins = r.chests = 0;
    }
    std::stringstream poor;
    WriteSummaryJson(poor, empty, std::nullopt);
    EXPECT_NE(poor.str().find("\"name\": \"GREEN\", \"crystal\": 50, \"runs\": [21, 5], "
                              "\"days\": [2, 1]"),
              std::string::npos)
        << poor.str();
    EXPECT_NE(text.find("\"game_seconds_per_wall_second\": 36.5"), std::string::npos) << text;
}

TEST(ProgressBarTest, TheBarFillsWithTheRunsDone) {
    // No time has passed, so there is no rate to divide by; both the rate and the time left must
    // read 0.
    EXPECT_EQ(ProgressLine(0, 4, 0.0),
              "\r[........................................] 0/4 runs  0.0 runs/s  0 s left");
    // Half of the 40 cells are filled. Two runs in one second leave two more, so one second.
    EXPECT_EQ(ProgressLine(2, 4, 1.0),
              "\r[####################....................] 2/4 runs  2.0 runs/s  1 s left");
    // A count above the total is held at the total before the rate is taken: 4 runs in 2 s give
    // 2.0, where 9 would give 4.5.
    EXPECT_EQ(ProgressLine(9, 4, 2.0),
              "\r[########################################] 4/4 runs  2.0 runs/s  0 s left");
}

}  // namespace
}  // namespace app::sim

/*
 * Checks how the arguments of a sweep become options, or one message saying why not. A table of
 * named cases covers success and the wording of each refusal, and a separate test looks at the
 * parsed values and at the run setup made from them.
 */
#include "app/sim/sim_options.h"

#include <gtest/gtest.h>

namespace app::sim {
namespace {

struct OptionsCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    std::vector<std::string_view> args;
    std::string error;  // empty: parses
};

class SimOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(SimOptionsTest, ParsesOrSaysWhy) {
    const SimParse parsed = ParseSimArgs(GetParam().args);
    // Options and an error exclude each other: a parse gives options exactly when the message is
    // empty.
    EXPECT_EQ(parsed.options.has_value(), GetParam().error.empty());
    EXPECT_EQ(parsed.error, GetParam().error);
}

// The full case mixes both spellings of a value, "--runs 5" and "--seed=9", and gives one badge a
// level and the other none.
INSTANTIATE_TEST_SUITE_P(
    Args, SimOptionsTest,
    testing::Values(
        OptionsCase{"Defaults", {}, ""},
        OptionsCase{
            "Everything",
            {"--runs", "5", "--seed=9", "--bot", "door", "--character", "2", "--badges",
             "Orb of Jump:2,Boots of Warrior", "--jobs", "3", "--time-limit", "60", "--out", "x"},
            ""},
        OptionsCase{"ZeroRuns", {"--runs", "0"}, "--runs needs a count above 0, not '0'"},
        OptionsCase{"BackwardRange",
                    {"--seeds", "9..3"},
                    "--seeds needs A..B with A at most B, not '9..3'"},
        OptionsCase{"RangeAndRuns",
                    {"--seeds", "1..3", "--runs", "3"},
                    "--seeds says which seeds; it goes without --runs and --seed"},
        OptionsCase{"UnknownBot", {"--bot", "lazy"}, "no bot named 'lazy'"},
        OptionsCase{"UnknownBadge", {"--badges", "Orb of Luck"}, "no badge named 'Orb of Luck'"},
        OptionsCase{"BadLevel",
                    {"--badges", "Orb of Jump:x"},
                    "--badges needs NAME[:LEVEL],..., not 'Orb of Jump:x'"},
        OptionsCase{"NoValue", {"--out"}, "--out needs a value"},
        OptionsCase{"Unknown", {"--fast"}, "unknown argument '--fast'"},
        OptionsCase{"UnknownWithValue", {"--fast", "1"}, "unknown argument '--fast'"},
        OptionsCase{"MergeWithoutFolders",
                    {"--merge", "--out", "x"},
                    "--merge needs the folders of the sweeps"}),
    [](const testing::TestParamInfo<OptionsCase>& test) { return test.param.name; });

// Both ends of a range count: 1001..2000 is 2000 - 1001 + 1 = 1000 runs.
TEST(SimOptionsValuesTest, ASeedRangeSetsTheFirstSeedAndTheRunsAndSetupCarriesTheRest) {
    const SimParse parsed =
        ParseSimArgs({"--seeds", "1001..2000", "--bot", "shopper", "--badges", "Orb of Jump:2"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->firstSeed, 1001u);
    EXPECT_EQ(parsed.options->runs, 1000);
    // The seed of a single run is passed in, while bot and badges come from the options.
    const bots::RunSetup setup = parsed.options->Setup(1500);
    EXPECT_EQ(setup.seed, 1500u);
    EXPECT_EQ(setup.bot, "shopper");
    ASSERT_EQ(setup.badges.size(), 1u);
    EXPECT_EQ(setup.badges[0].name, "Orb of Jump");
    EXPECT_EQ(setup.badges[0].level, 2);

    // The folders end at the next option, so "all" belongs to --out and not to the merge list,
    // which keeps its order.
    const SimParse merge = ParseSimArgs({"--merge", "a", "b", "--out", "all"});
    ASSERT_TRUE(merge.options);
    EXPECT_EQ(merge.options->merge, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(merge.options->out, "all");
}

}  // namespace
}  // namespace app::sim

// sim --merge: sweeps of one bot and one character, each folder and each seed once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/sim/runs_csv.h"
#include "app/sim/sim_command.h"
#include "support/temp_dir.h"

namespace app::sim {
namespace {

std::vector<bots::RunResult> Runs(uint64_t firstSeed, int count, const std::string& bot,
                                  int character = 1) {
    std::vector<bots::RunResult> runs;
    for (int i = 0; i < count; ++i) {
        runs.push_back({.seed = firstSeed + static_cast<uint64_t>(i),
                        .bot = bot,
                        .character = character,
                        .started = true,
                        .floors = 10 + i,
                        .timeAlive = 20.0,
                        .causeOfDeath = "Thorn",
                        .hits = {}});
    }
    return runs;
}

class SimMergeTest : public ::testing::Test {
protected:
    std::string Sweep(const std::string& name, const std::vector<bots::RunResult>& runs) {
        const std::filesystem::path dir = temp.Path() / name;
        std::filesystem::create_directories(dir);
        std::ofstream csv(dir / "runs.csv");
        WriteRunsCsv(csv, runs);
        return dir.string();
    }
    // The exit code; the error text in `why`.
    int Merge(const std::vector<std::string>& dirs, std::string& why) {
        std::vector<std::string_view> args{"--merge"};
        for (const std::string& d : dirs) args.push_back(d);
        const std::string all = (temp.Path() / "all").string();
        args.push_back("--out");
        args.push_back(all);
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunSim(args, out, err, false);
        why = err.str();
        return code;
    }
    int MergedRows() {
        std::ifstream in(temp.Path() / "all" / "runs.csv");
        std::vector<bots::RunResult> runs;
        return ReadRunsCsv(in, runs).empty() ? static_cast<int>(runs.size()) : -1;
    }

    test_support::TempDir temp;
};

TEST_F(SimMergeTest, MergesShardsOfOneBotIntoOneSweep) {
    const std::string a = Sweep("a", Runs(1, 3, "greedy"));
    const std::string b = Sweep("b", Runs(4, 2, "greedy"));
    std::string why;
    EXPECT_EQ(Merge({a, b}, why), kExitOk) << why;
    EXPECT_EQ(MergedRows(), 5);
}

TEST_F(SimMergeTest, RefusesWhatWouldCountRunsTwiceOrUnderAnotherLabel) {
    const std::string a = Sweep("a", Runs(1, 3, "greedy"));
    const std::string copy = Sweep("copy", Runs(3, 2, "greedy"));
    const std::string shopper = Sweep("shopper", Runs(10, 2, "shopper"));
    const std::string rogue = Sweep("rogue", Runs(20, 2, "greedy", 2));
    const struct {
        std::vector<std::string> dirs;
        std::string why;
    } cases[] = {
        {{a, a}, a + " is given twice"},
        {{a, a + "/."}, a + "/. is given twice"},
        {{a, copy}, "seed 3 is in both " + a + " and " + copy},
        {{a, shopper},
         shopper + " holds runs of shopper (character 1) and " + a +
             " of greedy (character 1): merge sweeps of one bot and one character"},
        {{a, rogue},
         rogue + " holds runs of greedy (character 2) and " + a +
             " of greedy (character 1): merge sweeps of one bot and one character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string why;
        EXPECT_EQ(Merge(c.dirs, why), kExitFailure);
        EXPECT_EQ(why, "downspire sim: cannot merge: " + c.why + "\n");
        EXPECT_FALSE(std::filesystem::exists(temp.Path() / "all" / "runs.csv"));
    }
}

}  // namespace
}  // namespace app::sim

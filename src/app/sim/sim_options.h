#pragma once
// The command line of `downspire sim`: which bot plays which character over which seeds, on how
// many threads, and where the results go.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bots/run_player.h"

namespace app::sim {

struct SimOptions {
    uint64_t firstSeed = 1;
    int runs = 100;
    std::string bot = "greedy";
    int character = 1;
    std::vector<bots::BadgeChoice> badges{};
    int jobs = 0;  // 0: every core
    std::string out = "sim-out";
    double timeLimit = bots::kDefaultTimeLimit;
    std::vector<std::string> merge{};  // set: merge these sweep folders into `out` instead
    bool help = false;

    bots::RunSetup Setup(uint64_t seed) const;
};

struct SimParse {
    std::optional<SimOptions> options;  // empty: `error` says what is wrong
    std::string error;
};

// `args` are the words after "sim".
SimParse ParseSimArgs(const std::vector<std::string_view>& args);
std::string SimUsage();

}  // namespace app::sim

#include "app/run.h"

#include <unistd.h>

#include <iostream>

#include "app/command_line.h"
#include "app/daily_code_command.h"
#include "app/path_checks.h"
#include "app/play.h"
#include "app/replay/replay_command.h"
#include "app/scenario/scenario_file.h"
#include "app/sim/sim_command.h"
#include "engine/core/wall_clock.h"
#include "engine/store/data_dir.h"

#ifndef DOWNSPIRE_VERSION
#error "the build defines DOWNSPIRE_VERSION"
#endif

namespace app {

int Run(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    // The simulator has a command line of its own.
    if (!args.empty() && args.front() == "sim") {
        const bool terminal = &err == &std::cerr && isatty(STDERR_FILENO) == 1;
        return sim::RunSim({args.begin() + 1, args.end()}, out, err, terminal);
    }
    // Replays have a command line of their own.
    if (!args.empty() && args.front() == "replay") {
        return replay::RunReplayCommand({args.begin() + 1, args.end()}, out, err);
    }
    if (!args.empty() && args.front() == "daily-code") {
        return RunDailyCodeCommand({args.begin() + 1, args.end()},
                                   engine::SystemWallClock().UnixSeconds(), out, err);
    }
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.options) {
        err << "downspire: " << parsed.error << "\n\n" << UsageText();
        return kExitUsage;
    }
    const Options& options = *parsed.options;
    switch (options.command) {
        case Command::Help:
            out << UsageText();
            return kExitOk;
        case Command::Version:
            out << "downspire " DOWNSPIRE_VERSION "\n";
            return kExitOk;
        case Command::Scenario:
        case Command::Play:
            break;
    }
    // A scenario keeps its store in memory unless it is given a directory.
    const std::filesystem::path dataDir =
        options.command == Command::Scenario
            ? std::filesystem::path(options.dataDir)
            : engine::ResolveDataDir(options.dataDir.empty() ? nullptr : options.dataDir.c_str());
    if (const PathProblem problem = CheckOutputPaths(options, dataDir);
        problem.exitCode != kExitOk) {
        err << "downspire: " << problem.message << "\n";
        return problem.exitCode;
    }
    return options.command == Command::Scenario ? scenario::RunScenarioFile(options, err)
                                                : Play(options, dataDir, err);
}

}  // namespace app

#include "app/sim/sim_command.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/command_line.h"
#include "app/sim/progress_bar.h"
#include "app/sim/runs_csv.h"
#include "app/sim/sim_options.h"
#include "app/sim/summary.h"
#include "app/sim/sweep.h"

namespace app::sim {

namespace {

int Write(const std::string& dir, const std::vector<bots::RunResult>& runs,
          const std::optional<Speed>& speed, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // The error_code form reports instead of throwing, and a folder that already exists is no
    // error. Both files are opened before either is written.
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path base(dir);
    std::ofstream csv(base / "runs.csv");
    std::ofstream json(base / "summary.json");
    if (ec || !csv || !json) {
        err << "downspire sim: cannot write to " << dir << (ec ? ": " + ec.message() : "") << "\n";
        return kExitFailure;
    }
    WriteRunsCsv(csv, runs);
    WriteSummaryJson(json, runs, speed);
    // Closing flushes what is still buffered, so a full disk may show only now; that is why the
    // streams are tested again after it.
    csv.close();
    json.close();
    if (!csv || !json) {
        err << "downspire sim: writing to " << dir << " failed\n";
        return kExitFailure;
    }
    out << "wrote " << (base / "runs.csv").string() << " and " << (base / "summary.json").string()
        << "\n";
    return kExitOk;
}

// Why the sweeps cannot be merged into one: a folder given twice, a seed played twice (the same
// sweep under two names), or runs of other bots or characters than the first folder's, which the
// summary would count under its label. Empty when they can.
std::string MergeFault(const std::vector<std::string>& dirs,
                       const std::vector<std::vector<bots::RunResult>>& sweeps) {
    std::set<std::filesystem::path> folders;
    std::map<uint64_t, size_t> seedFolder;
    const bots::RunResult* first = nullptr;
    size_t firstFolder = 0;
    for (size_t i = 0; i < dirs.size(); ++i) {
        std::error_code ec;
        std::filesystem::path folder = std::filesystem::weakly_canonical(dirs[i], ec);
        if (ec) folder = dirs[i];
        if (!folders.insert(folder).second) return dirs[i] + " is given twice";
        for (const bots::RunResult& run : sweeps[i]) {
            if (auto [it, fresh] = seedFolder.emplace(run.seed, i); !fresh) {
                return "seed " + std::to_string(run.seed) + " is in both " + dirs[it->second] +
                       " and " + dirs[i];
            }
            if (!first) {
                first = &run;
                firstFolder = i;
            } else if (run.bot != first->bot || run.character != first->character) {
                return dirs[i] + " holds runs of " + run.bot + " (character " +
                       std::to_string(run.character) + ") and " + dirs[firstFolder] + " of " +
                       first->bot + " (character " + std::to_string(first->character) +
                       "): merge sweeps of one bot and one character";
            }
        }
    }
    return "";
}

int Merge(const SimOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<std::vector<bots::RunResult>> sweeps;
    for (const std::string& dir : options.merge) {
        const std::filesystem::path path = std::filesystem::path(dir) / "runs.csv";
        std::ifstream in(path);
        if (!in) {
            err << "downspire sim: cannot read " << path.string() << "\n";
            return kExitFailure;
        }
        if (std::string why = ReadRunsCsv(in, sweeps.emplace_back()); !why.empty()) {
            err << "downspire sim: " << path.string() << ": " << why << "\n";
            return kExitFailure;
        }
    }
    if (std::string why = MergeFault(options.merge, sweeps); !why.empty()) {
        err << "downspire sim: cannot merge: " << why << "\n";
        return kExitFailure;
    }
    std::vector<bots::RunResult> runs;
    for (const auto& sweep : sweeps) runs.insert(runs.end(), sweep.begin(), sweep.end());
    std::sort(runs.begin(), runs.end(),
              [](const bots::RunResult& a, const bots::RunResult& b) { return a.seed < b.seed; });
    return Write(options.out, runs, std::nullopt, out, err);
}

}  // namespace

int RunSim(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
           bool terminal) {
    const SimParse parsed = ParseSimArgs(args);
    if (!parsed.options) {
        err << "downspire sim: " << parsed.error << "\n\n" << SimUsage();
        return kExitUsage;
    }
    const SimOptions& options = *parsed.options;
    if (options.help) {
        out << SimUsage();
        return kExitOk;
    }
    if (!options.merge.empty()) return Merge(options, out, err);

    const SweepSetup setup{.run = options.Setup(options.firstSeed),
                           .firstSeed = options.firstSeed,
                           .runs = options.runs,
                           .jobs = options.jobs};
    const int threads = ThreadsFor(options.jobs, options.runs);
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::function<void(int)> progress;
    if (terminal) {
        progress = [&](int done) {
            err << ProgressLine(done, options.runs, seconds()) << std::flush;
        };
    }
    const std::vector<bots::RunResult> runs = Sweep(setup, progress);
    // The bar's text has no line break of its own.
    if (terminal) err << "\n";
    // Taken before Write, so the time to save the files is not counted.
    const double wall = seconds();
    out << options.runs << " runs of " << options.bot << " on " << threads << " threads in " << wall
        << " s\n";
    return Write(options.out, runs, Speed{wall, threads}, out, err);
}

}  // namespace app::sim

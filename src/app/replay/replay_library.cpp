#include "app/replay/replay_library.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/file_writes.h"
#include "engine/core/log.h"

namespace app::replay {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRunPrefix = "run-";
constexpr const char* kExtension = ".replay";

// The sequence number of a run file, or -1 for any other file.
long long Sequence(const fs::path& file) {
    const std::string name = file.filename().string();
    // A leftover "run-000042.replay.tmp" fails the extension test and is not counted as a run.
    if (!name.starts_with(kRunPrefix) || !name.ends_with(kExtension)) return -1;
    // "run-000042.replay" has 17 characters; without the 4 of the prefix and the 7 of the
    // extension, the 6 of "000042" remain, giving 42.
    const std::string digits =
        name.substr(std::string(kRunPrefix).size(),
                    name.size() - std::string(kRunPrefix).size() - std::string(kExtension).size());
    // The limit of 12 digits keeps std::stoll within range, so it cannot throw.
    if (digits.empty() || digits.size() > 12 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    return std::stoll(digits);
}

std::vector<std::pair<long long, fs::path>> RunFiles(const fs::path& folder) {
    std::vector<std::pair<long long, fs::path>> runs;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (const long long n = Sequence(it->path()); n >= 0) runs.emplace_back(n, it->path());
    }
    // Sorts by number, not by name: as text, run-1000000 would come before run-999999.
    std::sort(runs.begin(), runs.end());
    return runs;
}

}  // namespace

std::optional<game::Replay> LoadReplayFile(const fs::path& file, std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        error = "cannot read " + file.string() + ": " + ec.message();
        return std::nullopt;
    }
    // Tested before reading, so an oversized file is never pulled into memory.
    if (size > game::kMaxReplayBytes) {
        error = file.string() + " is too large to be a replay";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened: asking for its size above needs no permission to
    // read it.
    if (!in && !in.eof()) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    game::ReplayReadResult read = game::ReadReplay(text.str());
    if (!read.replay) {
        error = file.string() + ": " + read.error;
        return std::nullopt;
    }
    return std::move(read.replay);
}

fs::path SaveRun(const fs::path& dataDir, const game::Replay& replay, engine::Log& log,
                 engine::StoreMirror* mirror) {
    if (dataDir.empty()) return {};
    const fs::path folder = dataDir / kReplayFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        log.Info("the run's replay is not kept: " + folder.string() + ": " + ec.message());
        return {};
    }
    std::vector<std::pair<long long, fs::path>> runs = RunFiles(folder);
    const long long next = runs.empty() ? 1 : runs.back().first + 1;
    char name[48];
    std::snprintf(name, sizeof name, "%s%06lld%s", kRunPrefix, next, kExtension);
    const fs::path file = folder / name;
    const std::string text = game::WriteReplay(replay);
    std::string why;
    if (!engine::WriteWhole(file, text, why)) {
        log.Info("the run's replay is not kept: " + why);
        return {};
    }
    std::vector<fs::path> changed{file, folder / kBestReplay};
    runs.emplace_back(next, file);
    while (runs.size() > kKeptRuns) {
        fs::remove(runs.front().second, ec);
        changed.push_back(runs.front().second);
        runs.erase(runs.begin());
    }
    // A damaged or foreign best.replay is replaced by the first run that can be read.
    std::string error;
    const std::optional<game::Replay> best = LoadReplayFile(folder / kBestReplay, error);
    if ((!best || replay.end.score > best->end.score) &&
        !engine::WriteWhole(folder / kBestReplay, text, why)) {
        log.Info("the best run's replay is not kept: " + why);
    }
    if (mirror && mirror->Refusal().empty() && !mirror->Keep(changed)) {
        log.Info("the run's replay is not kept beyond this visit: " + mirror->Refusal());
    }
    return file;
}

}  // namespace app::replay

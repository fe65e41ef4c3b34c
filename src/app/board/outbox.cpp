#include "app/board/outbox.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/file_writes.h"
#include "engine/core/log.h"
#include "game/replay/replay.h"

namespace app::board {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".replay";
constexpr const char* kRefusedFolder = "refused";

bool RunFile(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.size() == 6 + std::string(kExtension).size() && name.ends_with(kExtension) &&
           std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Outbox::Outbox(fs::path folder, engine::Log& log) : folder_(std::move(folder)), log_(log) {}

std::vector<fs::path> Outbox::Pending() const {
    std::vector<fs::path> runs;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (RunFile(it->path())) runs.push_back(it->path());
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

bool Outbox::Add(const std::string& replayText) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    std::vector<fs::path> runs = Pending();
    while (runs.size() >= kMaxOutboxRuns) {
        Refused(runs.front(), "more than " + std::to_string(kMaxOutboxRuns) + " runs waited");
        runs.erase(runs.begin());
    }
    int next = 1;
    if (!runs.empty()) next = std::stoi(runs.back().filename().string().substr(0, 6)) + 1;
    if (next > 999999) next = 1;  // a million runs later, the old numbers are long gone
    char name[32];
    std::snprintf(name, sizeof name, "%06d%s", next, kExtension);
    std::string why;
    if (!engine::WriteWhole(folder_ / name, replayText, why)) {
        log_.Info("the run is not kept for the leaderboard: " + why);
        return false;
    }
    return true;
}

bool Outbox::Read(const fs::path& run, std::string& text) const {
    std::error_code ec;
    if (fs::file_size(run, ec) > game::kMaxReplayBytes || ec) return false;
    std::ifstream in(run, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return static_cast<bool>(in) || in.eof();
}

void Outbox::Sent(const fs::path& run) {
    std::error_code ec;
    fs::remove(run, ec);
}

void Outbox::Refused(const fs::path& run, const std::string& reason) {
    std::error_code ec;
    fs::create_directories(folder_ / kRefusedFolder, ec);
    fs::rename(run, folder_ / kRefusedFolder / run.filename(), ec);
    if (ec) fs::remove(run, ec);
    log_.Info("the leaderboard refused " + run.filename().string() + ": " + reason);
}

}  // namespace app::board

#include "app/replay/replay_command.h"

#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/json_text.h"
#include "app/replay/replay_library.h"
#include "app/replay/watch.h"
#include "content/replay_scene.h"
#include "engine/core/log.h"
#include "game/replay/daily_tower_code.h"
#include "game/replay/run_code.h"

namespace app::replay {

namespace {

// Pads to 16 digits so that hashes line up: 255 becomes 00000000000000ff. With the terminator that
// takes 17 of the 24 bytes.
std::string Hex(uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

std::string Describe(const game::ReplayEnd& end) {
    return "score " + std::to_string(end.score) + ", floor " + std::to_string(end.floor) +
           ", hash " + Hex(end.hash) + " after " + std::to_string(end.frames) + " frames";
}

std::string JsonEnd(const game::ReplayEnd& end) {
    return "{\"score\":" + std::to_string(end.score) + ",\"floor\":" + std::to_string(end.floor) +
           ",\"frames\":" + std::to_string(end.frames) + ",\"hash\":\"" + Hex(end.hash) + "\"}";
}

// One line for a machine (the leaderboard's verifiers): the verdict, the recorded end (the
// claim) beside the re-simulated one, and the tower the run was played on.
std::string JsonVerdict(std::string_view verdict, const game::Replay* replay,
                        const game::ReplayEnd* got, std::string_view error) {
    std::string s = "{\"verdict\":" + Quoted(verdict);
    if (!error.empty()) s += ",\"error\":" + Quoted(error);
    if (replay) {
        game::RunCode code{.seed = replay->seed, .character = replay->character};
        for (size_t slot = 0; slot < code.badges.size() && slot < replay->badges.size(); ++slot) {
            code.badges[slot] = replay->badges[slot].number;
        }
        const std::optional<int64_t> day = game::DailyDayOfSeed(replay->seed);
        s += ",\"version\":" + Quoted(replay->gameVersion) +
             ",\"seed\":" + std::to_string(replay->seed) +
             ",\"run_code\":" + Quoted(game::EncodeRunCode(code, replay->gameVersion)) +
             ",\"daily\":" + (day ? Quoted(game::UtcDateText(*day)) : "null") +
             ",\"claimed\":" + JsonEnd(replay->end);
    }
    if (got) s += ",\"got\":" + JsonEnd(*got);
    return s + "}\n";
}

}  // namespace

std::string ReplayUsageText() {
    return "usage: downspire replay FILE           watch a replay in the window\n"
           "       downspire replay --verify FILE  re-simulate it without a window; exit 0 when\n"
           "                                       its end matches the file, 1 when not, 2 when\n"
           "                                       the file cannot be played\n"
           "       downspire replay --verify --json FILE  the same, and the verdict as one line\n"
           "                                       of JSON on stdout\n"
           "\n"
           "while watching: Space pause, 1 / 2 / 4 speed, Right or . one physics tick (paused),\n"
           "Escape stop\n";
}

int RunReplayCommand(const std::vector<std::string_view>& args, std::ostream& out,
                     std::ostream& err) {
    bool verify = false;
    bool json = false;
    std::optional<std::string_view> file;
    for (std::string_view arg : args) {
        if (arg == "--help") {
            out << ReplayUsageText();
            return kExitOk;
        }
        if (arg == "--verify" && !verify) {
            verify = true;
        } else if (arg == "--json" && !json) {
            json = true;
        } else if (!file && !arg.empty() && !arg.starts_with("--")) {
            file = arg;
        } else {
            err << "downspire replay: unknown argument '" << arg << "'\n\n" << ReplayUsageText();
            return kExitUsage;
        }
    }
    if (!file || (json && !verify)) {
        err << "downspire replay: "
            << (file ? "--json goes with --verify" : "a replay FILE is needed") << "\n\n"
            << ReplayUsageText();
        return kExitUsage;
    }
    std::string error;
    const std::optional<game::Replay> replay = LoadReplayFile(std::string(*file), error);
    if (!replay) {
        if (json) out << JsonVerdict("unplayable", nullptr, nullptr, error);
        err << "downspire replay: " << error << "\n";
        return kExitUnplayable;
    }
    if (replay->gameVersion != DOWNSPIRE_VERSION) {
        const std::string why = std::string(*file) + " was recorded by downspire " +
                                replay->gameVersion +
                                "; this is " DOWNSPIRE_VERSION ", which plays only its own replays";
        if (json) out << JsonVerdict("unplayable", &*replay, nullptr, why);
        err << "downspire replay: " << why << "\n";
        return kExitUnplayable;
    }
    if (!verify) return WatchReplay(*replay);

    engine::Log log;
    log.SetEchoToStderr(false);
    const content::VerifyResult result = content::VerifyReplay(*replay, log);
    switch (result.verdict) {
        case content::VerifyResult::Verdict::Unplayable:
            if (json) out << JsonVerdict("unplayable", &*replay, nullptr, result.error);
            err << "downspire replay: " << *file << ": " << result.error << "\n";
            return kExitUnplayable;
        case content::VerifyResult::Verdict::Match:
            out << (json ? JsonVerdict("match", &*replay, &result.got, "")
                         : "match: " + Describe(result.got) + "\n");
            return kExitOk;
        case content::VerifyResult::Verdict::Mismatch:
            break;
    }
    if (json) {
        out << JsonVerdict("mismatch", &*replay, &result.got, "");
        return kExitMismatch;
    }
    out << "MISMATCH: the re-simulated run ended on " << Describe(result.got) << "; the file says "
        << Describe(replay->end) << "\n";
    return kExitMismatch;
}

}  // namespace app::replay

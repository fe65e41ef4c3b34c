/*
 * Runs the replay subcommand: reads its arguments, loads the file, then either hands it to
 * WatchReplay or simulates it again and compares the ends. Every stage that fails writes to `err`
 * and returns at once, so a later stage can count on a loaded replay of this very game version.
 * The verdict of a verification, match or mismatch, goes to `out`.
 */
#include "app/replay/replay_command.h"

#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/replay/replay_library.h"
#include "app/replay/watch.h"
#include "content/replay_scene.h"
#include "engine/core/log.h"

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

}  // namespace

std::string ReplayUsageText() {
    return "usage: downspire replay FILE           watch a replay in the window\n"
           "       downspire replay --verify FILE  re-simulate it without a window; exit 0 when\n"
           "                                       its end matches the file, 1 when not, 2 when\n"
           "                                       the file cannot be played\n"
           "\n"
           "while watching: Space pause, 1 / 2 / 4 speed, Right or . one physics tick (paused),\n"
           "Escape stop\n";
}

int RunReplayCommand(const std::vector<std::string_view>& args, std::ostream& out,
                     std::ostream& err) {
    bool verify = false;
    std::optional<std::string_view> file;
    // Arguments are judged from left to right, so --help wins only over what follows it; a bad
    // argument before it is reported instead.
    for (std::string_view arg : args) {
        if (arg == "--help") {
            out << ReplayUsageText();
            return kExitOk;
        }
        // A repeated --verify fails both tests and ends as an unknown argument, as do a second
        // file, an empty argument and any other word starting with "--".
        if (arg == "--verify" && !verify) {
            verify = true;
        } else if (!file && !arg.empty() && !arg.starts_with("--")) {
            file = arg;
        } else {
            err << "downspire replay: unknown argument '" << arg << "'\n\n" << ReplayUsageText();
            return kExitUsage;
        }
    }
    if (!file) {
        err << "downspire replay: a replay FILE is needed\n\n" << ReplayUsageText();
        return kExitUsage;
    }
    std::string error;
    const std::optional<game::Replay> replay = LoadReplayFile(std::string(*file), error);
    if (!replay) {
        err << "downspire replay: " << error << "\n";
        return kExitUnplayable;
    }
    // Checked before the modes part, so neither watching nor verifying starts on a replay from
    // another version.
    if (replay->gameVersion != DOWNSPIRE_VERSION) {
        err << "downspire replay: " << *file << " was recorded by downspire " << replay->gameVersion
            << "; this is " DOWNSPIRE_VERSION ", which plays only its own replays\n";
        return kExitUnplayable;
    }
    // Watching has its own exit codes: 0 after a normal close, 1 when no window opens, 2 when
    // playback reported an error.
    if (!verify) return WatchReplay(*replay);

    engine::Log log;
    log.SetEchoToStderr(false);
    const content::VerifyResult result = content::VerifyReplay(*replay, log);
    switch (result.verdict) {
        case content::VerifyResult::Verdict::Unplayable:
            err << "downspire replay: " << *file << ": " << result.error << "\n";
            return kExitUnplayable;
        case content::VerifyResult::Verdict::Match:
            out << "match: " << Describe(result.got) << "\n";
            return kExitOk;
        // Leaves the switch for the report below, which prints both ends so that the differing
        // value can be seen.
        case content::VerifyResult::Verdict::Mismatch:
            break;
    }
    out << "MISMATCH: the re-simulated run ended on " << Describe(result.got) << "; the file says "
        << Describe(replay->end) << "\n";
    return kExitMismatch;
}

}  // namespace app::replay

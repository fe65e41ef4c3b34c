#pragma once
// The command line of the game binary. Parsing only reads the arguments; main decides what to
// run from the result.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/renderer_choice.h"

namespace app {

enum class Command { Play, Help, Version, Scenario };

// A tap on a named button at a moment of game time (--press NAME@SECONDS), for screenshots of
// screens that need input first.
struct Press {
    std::string name;
    double seconds = 0.0;

    bool operator==(const Press&) const = default;
};

struct Options {
    Command command = Command::Play;
    // Every member has an initialiser, so a designated initialiser may name only some of them.
    std::string dataDir{};  // empty: the usual place
    std::optional<uint64_t> seed{};
    bool adsFail = false;
    bool simulatedPayments = false;
    std::string screenshotPath{};  // empty: no screenshot
    std::optional<int> frames{};   // play this many frames, then exit
    std::string logPath{};
    bool debugMenu = false;
    std::string scenarioPath{};
    std::vector<Press> presses{};
    std::string runCode{};    // start on the tower of this run code
    std::string ghostPath{};  // race the ghost of this replay
    frontend::RendererChoice renderer = frontend::RendererChoice::Auto;
    std::string leaderboardUrl{};                  // empty: no leaderboard
    std::optional<std::string> leaderboardName{};  // a new display name to keep

    bool operator==(const Options&) const = default;
};

struct ParseResult {
    std::optional<Options> options;  // empty: `error` says what is wrong
    std::string error;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
// Frames rendered before a screenshot when --frames is not given: one second of play.
inline constexpr int kDefaultScreenshotFrames = 60;

// `args` excludes the program name.
ParseResult ParseCommandLine(const std::vector<std::string_view>& args);
std::string UsageText();

}  // namespace app

#pragma once
// A scenario script, one command a line, turned into the list of commands the runner plays.
// Each line is split into words: a word in double quotes may hold spaces (and '#' or '='), a
// bare word ends at a space, a quote, '#' or '='; '=' outside quotes is a word of its own and
// '#' outside quotes starts a comment. Only the first malformed line is reported.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace app::scenario {

enum class Op {
    Seed,
    Store,
    AdsFail,
    PaymentsSimulated,
    Clock,
    Start,
    Wait,
    Key,
    Tap,
    ExpectStore,
    ExpectStoreAbsent,
    ExpectText,
    ExpectActive,
    ExpectInactive,
    ExpectNear,
    ExpectLog,
    ExpectAbsent,
    ExpectStat,
    Place,
    Restart,
    Ghost,
    RunCode,
    View,
};

// What a command carries; each operation uses only the fields its usage names.
struct Command {
    Op op = Op::Start;
    int line = 0;
    std::string name{};  // a scene object's name, or a key of the store
    std::string text{};  // also a file or a run code
    uint64_t seed = 0;
    int64_t unixSeconds = 0;
    int value = 0;
    double seconds = 0.0;
    engine::Key key = engine::Key::Space;
    float x = 0.0f;  // also the value of `expect stat`
    float y = 0.0f;
    float tolerance = 0.0f;

    bool operator==(const Command&) const = default;
};

struct ParseError {
    int line = 0;
    std::string why;

    bool operator==(const ParseError&) const = default;
};

struct Script {
    std::vector<Command> commands;
    std::optional<ParseError> error;  // set: the script is malformed and `commands` is empty
};

// `wait` beyond this is a typing error rather than a test: one hour of game time.
inline constexpr int kMaxWaitSeconds = 3600;

Script ParseScript(std::string_view text);

}  // namespace app::scenario

#pragma once
// Random input driven through the assembled game, headless: taps on every button of the scene,
// presses and releases anywhere on the canvas by mouse and fingers, key presses and holds, waits,
// lost focus, and now and then a new start of the game on the same store. Everything is drawn
// from the seed, so a failure replays by running the same seed to the same action. Under the
// sanitizer build an overflow, a bad read or a missing wire stops the process at the action that
// caused it.
#include <cstdint>
#include <functional>
#include <string>

namespace input_fuzz {

struct Settings {
    uint64_t seed = 1;
    int64_t actions = 10000;
    // Called before each action with its number and what it is; empty: silent.
    std::function<void(int64_t, const std::string&)> trace{};
};

struct Result {
    int64_t actions = 0;
    int64_t frames = 0;
    int64_t landedTaps = 0;  // taps on a button that could be used
    int64_t starts = 0;      // scenes built, the first included
    int64_t runsStarted = 0;
    int64_t errorLines = 0;  // "error:" lines the game logged
    std::string firstError;
};

Result Run(const Settings& settings);

}  // namespace input_fuzz

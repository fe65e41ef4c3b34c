#pragma once
// Random input driven through the assembled game, headless: taps on every button of the scene,
// presses and releases anywhere on the canvas by mouse and fingers, key presses and holds, waits,
// lost focus, a clipboard holding run codes good and bad, and now and then a new start of the
// game on the same store and data dir. The game plays through the same session as the window
// (app::PlaySession): a start may race the ghost of the best run kept so far or begin on a run
// code's tower, the end-of-run menu's LAST 10 S opens the watch of the run's last seconds, and
// a kept run may be opened in the replay viewer; while a watch is open the actions go to its
// controls, as the window's keys would. Everything is drawn from the seed, so a failure replays
// by running the same seed to the same action. Under the sanitizer build an overflow, a bad
// read or a missing wire stops the process at the action that caused it.
#include <cstdint>
#include <functional>
#include <string>

namespace input_fuzz {

struct Settings {
    uint64_t seed = 1;
    int64_t actions = 10000;
    // A new start of the game, as a player closing and opening it, this often.
    int64_t actionsPerStart = 5000;
    // The game's own SQLite store in the data dir instead of one in memory: every start opens
    // the file again, as a player's next start would, and must find in it what the game held
    // when the start before it closed.
    bool realStore = false;
    // Called before each action with its number and what it is; empty: silent.
    std::function<void(int64_t, const std::string&)> trace{};
};

struct Result {
    int64_t actions = 0;
    int64_t frames = 0;      // of the game and of every watch
    int64_t landedTaps = 0;  // taps on a button that could be used
    int64_t starts = 0;      // scenes built, the first included
    int64_t runsStarted = 0;
    int64_t ghostStarts = 0;    // starts that raced a kept run's ghost
    int64_t codeStarts = 0;     // starts on a run code's tower
    int64_t lastSeconds = 0;    // watches of a run's last seconds (LAST 10 S)
    int64_t viewerWatches = 0;  // kept runs opened in the replay viewer
    int64_t storeOpens = 0;     // of the file, with realStore
    int64_t errorLines = 0;     // "error:" lines the game logged, and values a start lost
    std::string firstError;
};

Result Run(const Settings& settings);

}  // namespace input_fuzz

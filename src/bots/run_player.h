#pragma once
// Plays one run of the real game headless with a bot, from a fresh save: builds the scene
// (content::BuildScene) on an in-memory store with the silent sound device, taps PLAY on the main
// menu, lets the bot act every few physics ticks until the hero dies, and reads what the run
// left. Each run is a scene of its own, so runs may play on several threads at once.
//
// Time runs one physics tick (0.02 s) a frame, the step the physics takes anyway. A run that
// outlives `timeLimit` seconds of game time (a bot that never leaves a rest floor) is cut there
// and counted as cut.
#include <cstdint>
#include <string>
#include <vector>

namespace content {
struct SharedAssets;
}
namespace engine {
class PreferenceStore;
}

namespace bots {

inline constexpr double kDefaultTimeLimit = 900.0;
// A bot decides every third physics tick: 0.06 s, about a quick player's reaction.
inline constexpr int kTicksPerDecision = 3;

struct BadgeChoice {
    std::string name;  // as the badges menu names it: "Orb of Health"
    int level = 1;
};

struct RunSetup {
    uint64_t seed = 0;
    std::string bot = "greedy";
    int character = 1;  // 1 … 6, the character menu's order
    std::vector<BadgeChoice> badges{};
    double timeLimit = kDefaultTimeLimit;
    // Art and sounds shared by the runs of a sweep (content::SharedAssets); unset, the run makes
    // its own.
    const content::SharedAssets* assets = nullptr;
};

struct Hits {
    std::string source;
    int count = 0;
};

struct RunResult {
    uint64_t seed = 0;
    std::string bot;
    int character = 1;
    bool started = false;  // false: the run never began (the setup was refused)
    int floors = 0;        // the deepest floor the hero was in
    int score = 0;
    double timeAlive = 0.0;  // game seconds from PLAY to the end of the run
    int coins = 0;
    int crystal = 0;
    int books = 0;
    int chests = 0;
    int merchants = 0;
    // What the feats count beyond the above (game::RunTally).
    int stomps = 0;
    int revives = 0;
    int cleanFloors = 0;
    bool cut = false;
    std::string causeOfDeath;  // what dealt the fatal hit, "health drain" or "time limit"
    std::vector<Hits> hits;
    uint64_t ticks = 0;  // physics ticks played, PLAY included
};

// Empty when the save is acceptable, else what is wrong with it (unknown badge, character).
std::string CheckSetup(const RunSetup& setup);
// The save a run starts from, written before the game opens it, as an earlier session would have
// left it: the character bought and chosen, each badge at its level in a slot of its own. A setup
// CheckSetup refuses is not written.
void WriteStartingSave(const RunSetup& setup, engine::PreferenceStore& store);
RunResult PlayRun(const RunSetup& setup);

}  // namespace bots

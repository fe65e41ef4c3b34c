#pragma once
// The feats of the tower, as one table: what each counts, its goal and the crystal it pays once,
// the first time it is met. The screen shows where each stands; the banking of a run pays every
// feat met and not yet paid (earnings in run_earnings.h).
//
// A feat's progress is worked out from a standing: the records the store keeps (best floor, high
// score, heroes, badges, fragments, and the game's own lifetime counts below), with the run being
// banked added in. Stored values are taken as they are: a negative count is no progress and a
// value past the goal shows as the goal reached, so a damaged store shows sane numbers.
//
// That a feat is paid is stored under "Feat Paid: " and its name, so the keys follow the names,
// never the order of the table: a feat added later, anywhere, leaves the paid ones paid.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace game {

struct RunTally;

// What a feat counts. The first five read the store's original keys; the rest the lifetime counts
// that the banking keeps (kLifetimeKeys).
enum class FeatMeasure : std::size_t {
    bestFloor,
    highScore,
    heroesUnlocked,
    badgesBought,
    fragmentsRead,
    runsPlayed,
    chestsOpened,
    merchantsMet,
    enemiesStomped,
    revives,
    cleanFloors,
    Count
};
inline constexpr std::size_t kFeatMeasureCount = static_cast<std::size_t>(FeatMeasure::Count);
inline constexpr std::size_t kFirstLifetimeMeasure =
    static_cast<std::size_t>(FeatMeasure::runsPlayed);

// The game's own keys of the lifetime counts, by measure from runsPlayed on. Best Clean Floors
// is a best, not a sum.
inline constexpr std::array<std::string_view, kFeatMeasureCount - kFirstLifetimeMeasure>
    kLifetimeKeys{"Runs Banked",     "Chests Opened", "Merchants Met",
                  "Enemies Stomped", "Revives Taken", "Best Clean Floors"};

struct FeatEntry {
    const char* name;
    FeatMeasure measure;
    int goal;    // 0: the whole of what there is (every story fragment)
    int reward;  // crystal, paid once
};

// Reasons for each goal and reward are in docs/content.md ("Feats"). The order is the screen's:
// depth, score, what the tower holds, floors without a hit, runs played, what the player owns.
inline constexpr std::array<FeatEntry, 28> kFeats{{
    {"Reach floor 10", FeatMeasure::bestFloor, 10, 15},
    {"Reach floor 20", FeatMeasure::bestFloor, 20, 25},
    {"Reach floor 30", FeatMeasure::bestFloor, 30, 40},
    {"Reach floor 40", FeatMeasure::bestFloor, 40, 50},
    {"Reach floor 50", FeatMeasure::bestFloor, 50, 75},
    {"Reach floor 100", FeatMeasure::bestFloor, 100, 150},
    {"Score 10", FeatMeasure::highScore, 10, 10},
    {"Score 25", FeatMeasure::highScore, 25, 25},
    {"Score 50", FeatMeasure::highScore, 50, 50},
    {"Open a chest", FeatMeasure::chestsOpened, 1, 15},
    {"Open 10 chests", FeatMeasure::chestsOpened, 10, 30},
    {"Meet a merchant", FeatMeasure::merchantsMet, 1, 15},
    {"Meet 10 merchants", FeatMeasure::merchantsMet, 10, 30},
    {"Stomp an enemy", FeatMeasure::enemiesStomped, 1, 10},
    {"Stomp 25 enemies", FeatMeasure::enemiesStomped, 25, 30},
    {"Come back to life", FeatMeasure::revives, 1, 25},
    {"5 floors, no hit", FeatMeasure::cleanFloors, 5, 15},
    {"10 floors, no hit", FeatMeasure::cleanFloors, 10, 30},
    {"Play 10 runs", FeatMeasure::runsPlayed, 10, 15},
    {"Play 25 runs", FeatMeasure::runsPlayed, 25, 20},
    {"Play 50 runs", FeatMeasure::runsPlayed, 50, 30},
    {"Play 100 runs", FeatMeasure::runsPlayed, 100, 50},
    {"Play 250 runs", FeatMeasure::runsPlayed, 250, 100},
    {"Unlock a hero", FeatMeasure::heroesUnlocked, 2, 15},
    {"Unlock every hero", FeatMeasure::heroesUnlocked, 6, 100},
    {"Own a badge", FeatMeasure::badgesBought, 1, 15},
    {"Own every badge", FeatMeasure::badgesBought, 12, 200},
    {"Read the whole story", FeatMeasure::fragmentsRead, 0, 50},
}};
inline constexpr std::size_t kFeatCount = kFeats.size();

// Where every measure stands.
using Standing = std::array<int, kFeatMeasureCount>;

// The records of `store`.
Standing ReadStanding(const engine::PreferenceStore& store);
// `standing` with a run added: one run more, its counts summed, its bests kept when better.
Standing WithRun(Standing standing, int floor, int score, const RunTally& tally);

struct FeatProgress {
    int value = 0;  // 0 … goal
    int goal = 0;
    bool paid = false;
    bool Done() const { return goal > 0 && value >= goal; }
};

// Where each feat stands; `fragmentCount` is the number of story fragments.
std::array<FeatProgress, kFeatCount> MeasureFeats(const Standing& standing,
                                                  const engine::PreferenceStore& store,
                                                  int fragmentCount);
std::array<FeatProgress, kFeatCount> MeasureFeats(const engine::PreferenceStore& store,
                                                  int fragmentCount);

std::string FeatPaidKey(const FeatEntry& feat);

}  // namespace game

#pragma once
// What the banking of a run pays beyond what the run collected: every feat met and not yet paid,
// the day's first-run bonus, and the reward of each region reached for the first time. Worked
// out from the store and the run without writing, so that the end-of-run menu can list it
// before the player banks, and then written by the banking inside its batch, so that a game
// killed in between keeps the pay with the keys that say it was paid, or neither.
//
// The simulator's progression plays a player's runs through the same two calls.
//
// The day is the UTC calendar day of the device's clock; the last paid day is stored under
// kDailyBonusDayKey. A day other than the stored one pays, so a clock set back cannot lock the
// bonus away. Regions are ten floors each; the deepest region paid is kept under
// kRegionRewardedKey, and region 1 is where every player starts, so it pays nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace game {

struct RunTally;

inline constexpr std::string_view kDailyBonusDayKey = "Daily Bonus Day";
inline constexpr std::string_view kRegionRewardedKey = "Region Rewarded";
inline constexpr int kDailyFirstRunCrystal = 15;
inline constexpr int kSecondsADay = 24 * 60 * 60;

struct RegionReward {
    int crystal;
    int book;
};
// By region, from region 2 (floors 11 … 20) to region 10 (floors 91 … 100); reasons in
// docs/content.md ("Regions reached").
inline constexpr std::array<RegionReward, 9> kRegionRewards{
    {{10, 1}, {20, 1}, {30, 1}, {40, 1}, {50, 1}, {60, 1}, {70, 1}, {80, 1}, {90, 1}}};
inline constexpr int kFirstRewardedRegion = 2;

// The region of floor `floor`; floor 0 and below count as region 1.
constexpr int RegionOfFloor(int floor) { return floor <= 10 ? 1 : (floor - 1) / 10 + 1; }

// What the run that reached `floor` (1 …) and scored `score` is paid, and the stored values that
// say so.
struct RunEarnings {
    struct Line {
        std::string what;
        int crystal = 0;
        int book = 0;
    };
    int crystal = 0;
    int book = 0;
    std::vector<Line> lines;  // feats first, in table order; then the day; then the regions
    std::vector<std::pair<std::string, int>> writes;
};

RunEarnings EarningsOfRun(const engine::PreferenceStore& store, int floor, int score,
                          const RunTally& tally, int64_t unixSeconds, int fragmentCount);
// The stored values of `earnings`; the caller adds the currencies in the same batch.
void StoreEarnings(engine::PreferenceStore& store, const RunEarnings& earnings);

// "+15  Reach floor 10" and so on, one line each and at most `maxLines` (≥ 1): beyond, the
// last line sums the rest ("+45  and 3 more"). "" when the run earns nothing more.
inline constexpr std::size_t kEarnedLines = 3;
std::string EarningsText(const RunEarnings& earnings, std::size_t maxLines = kEarnedLines);

}  // namespace game

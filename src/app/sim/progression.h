#pragma once
// The progression a player lives, from a sweep's mean takings: how many runs, and days of the
// daily free energy, it takes from a first start to afford each character, each badge slot and
// the first level of each badge, and the milestones a new player aims at (a first character, a
// slot with a badge in it, all six characters). Two players: one who buys nothing and watches no
// advertisement, and one who also watches one rewarded advertisement a run and takes its crystal.
// Coins go to crystal through the shop's conversion whenever 500 are banked; the energy comes
// from the daily free package, which holds 20 runs.
#include <optional>
#include <ostream>

namespace app::sim {

struct Takings {
    double crystalPerRun = 0.0;
    double coinsPerRun = 0.0;
};

// Runs of these takings from the first-start balance until `price` crystal is in hand; none when
// no number of runs gets there.
std::optional<int> RunsToAfford(int price, const Takings& takings);

// Days of play on the daily free energy that `runs` runs take (a first start's day included).
int DaysFor(int runs);

// The "energy" and "progression" members of summary.json, each line indented by two spaces and
// ended by a comma.
void WriteProgressionJson(std::ostream& out, const Takings& takings);

}  // namespace app::sim

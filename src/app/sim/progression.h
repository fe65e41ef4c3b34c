#pragma once
// The progression a player lives, from a sweep's runs played one after another by one player:
// how many runs, days of the daily free energy and energy it takes from a first start to afford
// each character, each badge slot and the first level of each badge, and the milestones a new
// player aims at (a first character, a slot with a badge in it, all six characters). Two
// players: one who buys nothing and watches no advertisement, and one who also watches one
// rewarded advertisement a run and takes its crystal.
//
// The player banks every run as the game does: the run's takings, and what the banking pays
// beyond them, worked out by the game's own earnings (game/progression/run_earnings.h) on a
// store of the player's own: feats, the day's first run, regions reached. The sweep's runs are
// played in their order and again from the first when a player needs more of them. Coins go to
// crystal through the shop's conversion whenever 500 are banked; a day holds the 20 runs of the
// daily free energy (the first start's 50 energy is left aside), so a run's day, and the day's
// first run, follow from its number. Nothing is spent: a price is afforded when the crystal
// earned since the first start reaches it.
#include <optional>
#include <ostream>
#include <vector>

#include "bots/run_player.h"

namespace app::sim {

inline constexpr int kMostCareerRuns = 10000;

// The crystal in hand after each run of a player's career: entry n after n runs, entry 0 the
// first start's. `advertisementCrystal` is added to every run; `runs` empty or all unstarted:
// only the first start's.
std::vector<double> CareerCrystal(const std::vector<bots::RunResult>& runs,
                                  int advertisementCrystal, int careerRuns = kMostCareerRuns);

// Runs until `price` crystal is in hand on `career`; none when the career never gets there.
std::optional<int> RunsToAfford(int price, const std::vector<double>& career);

// Days of play on the daily free energy that `runs` runs take.
int DaysFor(int runs);

// The "energy", "players" and price members of summary.json, each line indented by two spaces
// and ended by a comma.
void WriteProgressionJson(std::ostream& out, const std::vector<bots::RunResult>& runs);

}  // namespace app::sim

#pragma once
// The daily tower: one tower a UTC day, the same for every player on every device and in the
// browser. Its seed follows from the day alone:
//   D    = whole days from 1970-01-01 (UTC) to the day
//   seed = (D * 2654435761 + 1013904223) mod 2^32
// and its run code is the run code of that seed with the first character and no badges (a run
// code names the tower; the player climbs it with their own loadout, as with any run code).
// The multiplier is odd, so the mapping can be turned back: a seed tells which day's tower it
// is, within the days this game can meet (DailyDayOfSeed), which is how the leaderboard service
// files a verified run under its day without a second copy of this rule.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
inline constexpr uint32_t kDailySeedMultiplier = 2654435761u;
inline constexpr uint32_t kDailySeedIncrement = 1013904223u;
// 1970-01-01 to 9999-12-31: the dates that have a four-digit year.
inline constexpr int64_t kLastDailyDay = 2932896;

// The UTC day of a moment (days from 1970; a moment before 1970 counts back).
int64_t UtcDay(int64_t unixSeconds);
// Seconds from the moment to the end of its UTC day: 1 to kSecondsPerDay.
int64_t SecondsLeftInUtcDay(int64_t unixSeconds);
uint32_t DailySeed(int64_t day);
// The day whose tower has this seed, when it lies between 1970-01-01 and kLastDailyDay.
std::optional<int64_t> DailyDayOfSeed(uint32_t seed);
std::string DailyRunCode(int64_t day, std::string_view gameVersion);
// "YYYY-MM-DD" of a day from 1970-01-01 to 9999-12-31.
std::string UtcDateText(int64_t day);
// The day of a "YYYY-MM-DD" text (a real date from 1970-01-01 to 9999-12-31), or empty.
std::optional<int64_t> ParseUtcDate(std::string_view text);

}  // namespace game

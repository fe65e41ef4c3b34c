#include "game/replay/daily_tower_code.h"

// The civil-date conversions are the usual days-from-civil pair over 400-year eras, written for
// the years 1970 to 9999 only, where every intermediate value is positive.
#include <cstdio>

#include "game/replay/run_code.h"

namespace game {

namespace {

// x such that kDailySeedMultiplier * x == 1 (mod 2^32): Newton's iteration doubles the correct
// low bits each step, from the three an odd number is its own inverse to.
constexpr uint32_t Inverse(uint32_t a) {
    uint32_t x = a;
    for (int i = 0; i < 5; ++i) x *= 2u - a * x;
    return x;
}
constexpr uint32_t kInverse = Inverse(kDailySeedMultiplier);
static_assert(kDailySeedMultiplier * kInverse == 1u);

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = y / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool LeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int64_t DaysInMonth(int64_t y, int64_t m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

bool Digits(std::string_view text, int64_t& out) {
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return !text.empty();
}

}  // namespace

int64_t UtcDay(int64_t unixSeconds) {
    const int64_t day = unixSeconds / kSecondsPerDay;
    return unixSeconds % kSecondsPerDay < 0 ? day - 1 : day;
}

int64_t SecondsLeftInUtcDay(int64_t unixSeconds) {
    return (UtcDay(unixSeconds) + 1) * kSecondsPerDay - unixSeconds;
}

uint32_t DailySeed(int64_t day) {
    return static_cast<uint32_t>(static_cast<uint64_t>(day)) * kDailySeedMultiplier +
           kDailySeedIncrement;
}

std::optional<int64_t> DailyDayOfSeed(uint32_t seed) {
    const uint32_t day = (seed - kDailySeedIncrement) * kInverse;
    if (day > kLastDailyDay) return std::nullopt;
    return static_cast<int64_t>(day);
}

std::string DailyRunCode(int64_t day, std::string_view gameVersion) {
    return EncodeRunCode({.seed = DailySeed(day), .character = 1, .badges = {}}, gameVersion);
}

std::string UtcDateText(int64_t day) {
    if (day < 0 || day > kLastDailyDay) return {};
    // civil-from-days
    const int64_t z = day + 719468;
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(y), static_cast<int>(m),
                  static_cast<int>(d));
    return text;
}

std::optional<int64_t> ParseUtcDate(std::string_view text) {
    int64_t y = 0;
    int64_t m = 0;
    int64_t d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text.substr(0, 4), y) ||
        !Digits(text.substr(5, 2), m) || !Digits(text.substr(8, 2), d)) {
        return std::nullopt;
    }
    if (y < 1970 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
    return DaysFromCivil(y, m, d);
}

}  // namespace game

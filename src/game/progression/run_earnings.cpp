#include "game/progression/run_earnings.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/store/preference_store.h"
#include "game/progression/feats.h"
#include "game/progression/run_tally.h"

namespace game {

namespace {

int64_t DayOf(int64_t unixSeconds) {
    // Whole days, rounded down also before 1970.
    return unixSeconds >= 0 ? unixSeconds / kSecondsADay
                            : -((-unixSeconds + kSecondsADay - 1) / kSecondsADay);
}

}  // namespace

RunEarnings EarningsOfRun(const engine::PreferenceStore& store, int floor, int score,
                          const RunTally& tally, int64_t unixSeconds, int fragmentCount) {
    RunEarnings e;
    const Standing standing = WithRun(ReadStanding(store), floor, score, tally);
    for (std::size_t i = 0; i < kLifetimeKeys.size(); ++i)
        e.writes.emplace_back(std::string(kLifetimeKeys[i]), standing[kFirstLifetimeMeasure + i]);

    const auto progress = MeasureFeats(standing, store, fragmentCount);
    for (std::size_t i = 0; i < kFeatCount; ++i) {
        if (!progress[i].Done() || progress[i].paid) continue;
        e.lines.push_back({kFeats[i].name, kFeats[i].reward, 0});
        e.writes.emplace_back(FeatPaidKey(kFeats[i]), 1);
    }

    // A day number fits 32 bits for millions of years.
    const int day = static_cast<int>(DayOf(unixSeconds));
    if (!store.HasKey(kDailyBonusDayKey) || store.GetInt(kDailyBonusDayKey, 0) != day) {
        e.lines.push_back({"First run today", kDailyFirstRunCrystal, 0});
        e.writes.emplace_back(std::string(kDailyBonusDayKey), day);
    }

    const int rewarded = std::max(store.GetInt(kRegionRewardedKey, 1), 1);
    const int reached = RegionOfFloor(floor);
    const int last = kFirstRewardedRegion + static_cast<int>(kRegionRewards.size()) - 1;
    for (int r = std::max(rewarded + 1, kFirstRewardedRegion); r <= std::min(reached, last); ++r) {
        const RegionReward& reward =
            kRegionRewards[static_cast<std::size_t>(r - kFirstRewardedRegion)];
        e.lines.push_back(
            {"Region " + std::to_string(r) + " reached", reward.crystal, reward.book});
    }
    if (reached > rewarded) e.writes.emplace_back(std::string(kRegionRewardedKey), reached);

    for (const RunEarnings::Line& line : e.lines) {
        e.crystal += line.crystal;
        e.book += line.book;
    }
    return e;
}

void StoreEarnings(engine::PreferenceStore& store, const RunEarnings& earnings) {
    const engine::PreferenceStore::Batch batch(store);
    for (const auto& [key, value] : earnings.writes) store.SetInt(key, value);
}

std::string EarningsText(const RunEarnings& earnings, std::size_t maxLines) {
    const auto lineText = [](int crystal, int book, const std::string& what) {
        std::string text = "+" + engine::FormatAmount(crystal);
        if (book > 0) text += " +" + engine::FormatAmount(book) + " BOOK";
        return text + "  " + what;
    };
    const std::vector<RunEarnings::Line>& lines = earnings.lines;
    const std::size_t shown =
        lines.size() <= maxLines ? lines.size() : std::max<std::size_t>(maxLines, 1) - 1;
    std::string text;
    for (std::size_t i = 0; i < shown; ++i) {
        if (!text.empty()) text += '\n';
        text += lineText(lines[i].crystal, lines[i].book, lines[i].what);
    }
    if (shown < lines.size()) {
        int crystal = 0;
        int book = 0;
        for (std::size_t i = shown; i < lines.size(); ++i) {
            crystal += lines[i].crystal;
            book += lines[i].book;
        }
        if (!text.empty()) text += '\n';
        text += lineText(crystal, book, "and " + std::to_string(lines.size() - shown) + " more");
    }
    return text;
}

}  // namespace game

#include "game/shell/daily_tower.h"

#include <string>

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_text.h"
#include "game/replay/daily_tower_code.h"
#include "game/shell/run_session.h"

namespace game {

std::string TimeLeftText(int64_t seconds) {
    if (seconds < 60) return "<1M LEFT";
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 % 60;
    if (hours == 0) return std::to_string(minutes) + "M LEFT";
    return std::to_string(hours) + "H " + (minutes < 10 ? "0" : "") + std::to_string(minutes) + "M";
}

int64_t DailyTower::Today() const { return UtcDay(GetScene().WallSeconds()); }

std::optional<int> DailyTower::TodaysBest() const {
    const engine::PreferenceStore& store = GetScene().Store();
    if (!store.HasKey(kBestKey) || store.GetInt(kDayKey, -1) != Today()) return std::nullopt;
    return store.GetInt(kBestKey, 0);
}

void DailyTower::TodaysTowerButton() {
    REQUIRE_REF(runSession);
    runSession->StartRunOnSeed(DailySeed(Today()));
}

void DailyTower::RunBanked(uint32_t seed, int score) {
    const std::optional<int64_t> day = DailyDayOfSeed(seed);
    if (!day) return;
    engine::PreferenceStore& store = GetScene().Store();
    int storedDay = store.GetInt(kDayKey, -1);
    // A stored day no tower has (a damaged store) is no day: it must not shut the best out.
    if (storedDay < 0 || storedDay > kLastDailyDay) storedDay = -1;
    // A run of yesterday's tower banked after a newer day's try changes nothing.
    if (storedDay > *day) return;
    if (storedDay == *day && store.HasKey(kBestKey) && store.GetInt(kBestKey, 0) >= score) return;
    const engine::PreferenceStore::Batch batch(store);
    store.SetInt(kDayKey, static_cast<int>(*day));
    store.SetInt(kBestKey, score);
}

void DailyTower::Refresh() {
    REQUIRE_REF(timeLeftText);
    const std::string text = TimeLeftText(SecondsLeftInUtcDay(GetScene().WallSeconds()));
    if (timeLeftText->text != text) timeLeftText->text = text;
}

}  // namespace game

#include "game/progression/achievements_menu.h"

#include <algorithm>
#include <string>

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "game/badges/badge.h"
#include "game/progression/character_stats.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/widgets.h"

namespace game {

namespace {

int CountHeroes(const engine::PreferenceStore& store) {
    int count = 0;
    for (int n = 1; n <= kCharacterCount; ++n) {
        // The first hero is everyone's from the start.
        if (store.GetInt(SaveManager::characterUnlocked(n), n == 1 ? 1 : 0) == 1) ++count;
    }
    return count;
}

int CountBadges(const engine::PreferenceStore& store) {
    int count = 0;
    for (int n = 1; n <= badge_number::count; ++n) {
        if (store.GetInt(SaveManager::badgeLevel(n), 0) > 0) ++count;
    }
    return count;
}

int Measure(const engine::PreferenceStore& store, FeatMeasure measure) {
    switch (measure) {
        case FeatMeasure::bestFloor:
            return store.GetInt(kBestFloorKey, 0);
        case FeatMeasure::highScore:
            return store.GetInt(SaveManager::highScore, 0);
        case FeatMeasure::heroesUnlocked:
            return CountHeroes(store);
        case FeatMeasure::badgesBought:
            return CountBadges(store);
        case FeatMeasure::fragmentsRead:
            return store.GetInt(SaveManager::maxFragmentNumber, 0);
    }
    return 0;
}

}  // namespace

std::array<FeatProgress, kFeatCount> MeasureFeats(const engine::PreferenceStore& store,
                                                  int fragmentCount) {
    std::array<FeatProgress, kFeatCount> progress{};
    for (std::size_t i = 0; i < kFeatCount; ++i) {
        const FeatEntry& entry = kFeats[i];
        FeatProgress& p = progress[i];
        p.goal = entry.goal > 0 ? entry.goal : std::max(fragmentCount, 0);
        p.value = std::clamp(Measure(store, entry.measure), 0, p.goal);
    }
    return progress;
}

void AchievementsMenu::UpdateAchievementsMenu() {
    REQUIRE_REF(storyMenu);
    const engine::PreferenceStore& store = GetScene().Store();
    highScore = store.GetInt(SaveManager::highScore, 0);
    SetText(highScoreText, "HIGH SCORE: " + engine::FormatAmount(highScore));
    const auto progress = MeasureFeats(store, storyMenu->lastFragmentNumber);
    for (std::size_t i = 0; i < kFeatCount; ++i) {
        const FeatProgress& p = progress[i];
        SetText(feat[i].progress, p.Done() ? "DONE"
                                           : engine::FormatAmount(p.value, 4) + "/" +
                                                 engine::FormatAmount(p.goal, 4));
        Show(feat[i].medal, p.Done());
    }
}

}  // namespace game

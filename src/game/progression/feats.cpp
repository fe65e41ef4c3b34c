#include "game/progression/feats.h"

#include <algorithm>
#include <climits>

#include "engine/store/preference_store.h"
#include "game/badges/badge.h"
#include "game/balances/save_keys.h"
#include "game/progression/character_stats.h"
#include "game/progression/run_tally.h"
#include "game/progression/save_manager.h"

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

int& At(Standing& s, FeatMeasure m) { return s[static_cast<std::size_t>(m)]; }

// A sum that a damaged store cannot carry past the largest count.
int Add(int stored, int more) {
    stored = std::max(stored, 0);
    return more > INT_MAX - stored ? INT_MAX : stored + std::max(more, 0);
}

}  // namespace

Standing ReadStanding(const engine::PreferenceStore& store) {
    Standing s{};
    At(s, FeatMeasure::bestFloor) = store.GetInt(kBestFloorKey, 0);
    At(s, FeatMeasure::highScore) = store.GetInt(SaveManager::highScore, 0);
    At(s, FeatMeasure::heroesUnlocked) = CountHeroes(store);
    At(s, FeatMeasure::badgesBought) = CountBadges(store);
    At(s, FeatMeasure::fragmentsRead) = store.GetInt(SaveManager::maxFragmentNumber, 0);
    for (std::size_t i = 0; i < kLifetimeKeys.size(); ++i)
        s[kFirstLifetimeMeasure + i] = store.GetInt(kLifetimeKeys[i], 0);
    return s;
}

Standing WithRun(Standing s, int floor, int score, const RunTally& tally) {
    At(s, FeatMeasure::bestFloor) = std::max(At(s, FeatMeasure::bestFloor), floor);
    At(s, FeatMeasure::highScore) = std::max(At(s, FeatMeasure::highScore), score);
    At(s, FeatMeasure::runsPlayed) = Add(At(s, FeatMeasure::runsPlayed), 1);
    At(s, FeatMeasure::chestsOpened) = Add(At(s, FeatMeasure::chestsOpened), tally.chests);
    At(s, FeatMeasure::merchantsMet) = Add(At(s, FeatMeasure::merchantsMet), tally.merchants);
    At(s, FeatMeasure::enemiesStomped) = Add(At(s, FeatMeasure::enemiesStomped), tally.stomps);
    At(s, FeatMeasure::revives) = Add(At(s, FeatMeasure::revives), tally.revives);
    At(s, FeatMeasure::cleanFloors) = std::max(At(s, FeatMeasure::cleanFloors), tally.cleanFloors);
    return s;
}

std::string FeatPaidKey(const FeatEntry& feat) { return std::string("Feat Paid: ") + feat.name; }

std::array<FeatProgress, kFeatCount> MeasureFeats(const Standing& standing,
                                                  const engine::PreferenceStore& store,
                                                  int fragmentCount) {
    std::array<FeatProgress, kFeatCount> progress{};
    for (std::size_t i = 0; i < kFeatCount; ++i) {
        const FeatEntry& entry = kFeats[i];
        FeatProgress& p = progress[i];
        p.goal = entry.goal > 0 ? entry.goal : std::max(fragmentCount, 0);
        p.value = std::clamp(standing[static_cast<std::size_t>(entry.measure)], 0, p.goal);
        p.paid = store.GetInt(FeatPaidKey(entry), 0) == 1;
    }
    return progress;
}

std::array<FeatProgress, kFeatCount> MeasureFeats(const engine::PreferenceStore& store,
                                                  int fragmentCount) {
    return MeasureFeats(ReadStanding(store), store, fragmentCount);
}

}  // namespace game

#pragma once
// The achievements screen: the feats of the tower, each with how far the player has come and a
// medal once it is done, and the high score. Everything is worked out from the store each time
// the screen opens, and nothing is written: a feat is a view of progress kept elsewhere.
//
// Stored values are taken as they are: a negative count or depth is no progress, and a value
// past the goal shows as the goal reached, so a damaged store shows sane numbers.
#include <array>
#include <cstddef>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class PreferenceStore;
class SceneObject;
class UIText;
}  // namespace engine

namespace game {

class StoryMenu;

// What a feat counts.
enum class FeatMeasure { bestFloor, highScore, heroesUnlocked, badgesBought, fragmentsRead };

struct FeatEntry {
    const char* name;
    FeatMeasure measure;
    int goal;  // 0: the whole of what there is (every story fragment)
};

// The depths follow the rest floors (every tenth): half of all runs end before floor 11, so
// floor 10 is the first feat a new player earns and floor 20 the first that asks for skill.
// A flame diamond is a point, and a run scores about one every other floor.
inline constexpr std::array<FeatEntry, 10> kFeats{{
    {"Reach floor 10", FeatMeasure::bestFloor, 10},
    {"Reach floor 20", FeatMeasure::bestFloor, 20},
    {"Reach floor 50", FeatMeasure::bestFloor, 50},
    {"Reach floor 100", FeatMeasure::bestFloor, 100},
    {"Score 10", FeatMeasure::highScore, 10},
    {"Score 25", FeatMeasure::highScore, 25},
    {"Score 50", FeatMeasure::highScore, 50},
    {"Unlock every hero", FeatMeasure::heroesUnlocked, 6},
    {"Own every badge", FeatMeasure::badgesBought, 12},
    {"Read the whole story", FeatMeasure::fragmentsRead, 0},
}};
inline constexpr std::size_t kFeatCount = kFeats.size();

struct FeatProgress {
    int value = 0;  // 0 … goal
    int goal = 0;
    bool Done() const { return goal > 0 && value >= goal; }
};

// Where each feat stands on `store`; `fragmentCount` is the number of story fragments.
std::array<FeatProgress, kFeatCount> MeasureFeats(const engine::PreferenceStore& store,
                                                  int fragmentCount);

// One feat's row: its progress text and the medal shown once it is done.
struct FeatWidgets : engine::ReferenceGroup {
    using ReferenceGroup::ReferenceGroup;
    engine::Required<engine::UIText*> progress{this, "progress"};
    engine::Required<engine::SceneObject*> medal{this, "medal"};
};

class AchievementsMenu : public engine::Component {
public:
    // Scene references.
    engine::Required<StoryMenu*> storyMenu{this, "storyMenu"};  // counts the fragments of the story
    engine::Required<engine::UIText*> highScoreText{this, "highScoreText"};
    std::array<FeatWidgets, kFeatCount> feat = engine::Groups<FeatWidgets, kFeatCount>(
        this, [](std::size_t i) { return "feat[" + std::to_string(i + 1) + "]."; });

    int highScore = 0;

    // Reads the store and shows every feat and the high score; run as the screen opens.
    void UpdateAchievementsMenu();
};

}  // namespace game

#pragma once
// The achievements screen: the feats of the tower (feats.h), a page at a time, each with how far
// the player has come, the crystal it pays, and a medal once it is paid; and the high score.
// Everything is worked out from the store each time the screen opens or turns a page, and
// nothing is written: the banking of a run pays the feats, so a feat met outside a run (a hero
// bought) shows DONE until the next run's end pays it.
#include <array>
#include <cstddef>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/progression/feats.h"

namespace engine {
class SceneObject;
class UIText;
}  // namespace engine

namespace game {

class StoryMenu;

inline constexpr std::size_t kFeatsPerPage = 7;
inline constexpr int kFeatPages =
    static_cast<int>((kFeatCount + kFeatsPerPage - 1) / kFeatsPerPage);

// One feat's card: shown on its page only; its progress text, its reward and the medal shown
// once it is paid.
struct FeatWidgets : engine::ReferenceGroup {
    using ReferenceGroup::ReferenceGroup;
    engine::Required<engine::SceneObject*> row{this, "row"};
    engine::Required<engine::UIText*> progress{this, "progress"};
    engine::Required<engine::UIText*> reward{this, "reward"};
    engine::Required<engine::SceneObject*> medal{this, "medal"};
};

class AchievementsMenu : public engine::Component {
public:
    // Scene references.
    engine::Required<StoryMenu*> storyMenu{this, "storyMenu"};  // counts the fragments of the story
    engine::Required<engine::UIText*> highScoreText{this, "highScoreText"};
    engine::Required<engine::UIText*> pageText{this, "pageText"};  // "1 / 4"
    std::array<FeatWidgets, kFeatCount> feat = engine::Groups<FeatWidgets, kFeatCount>(
        this, [](std::size_t i) { return "feat[" + std::to_string(i + 1) + "]."; });

    int highScore = 0;
    int page = 0;  // 0 … kFeatPages − 1

    // Reads the store and shows the page's feats and the high score; run as the screen opens.
    void UpdateAchievementsMenu();
    void NextFeatsPageButton();
    void PreviousFeatsPageButton();
};

}  // namespace game

#pragma once
// The three lessons of a player's first runs, each a short banner under the HUD, shown once at
// the moment it matters:
//   - the four moves, as soon as the hero of the first run has landed on floor 1;
//   - the icy doors, once the hero has stood on one floor for a few seconds without a door;
//   - the health drain, once health first falls below a share of the maximum.
// One banner shows at a time, with a short quiet gap between two. A banner ends after its
// longest time, or at the player's next move once it has been up for its shortest time (a move
// made earlier ends it at that shortest time). It only draws: it takes no press and freezes
// nothing, so the run, the bots and a replay go on exactly as without it. While a menu is open
// the banner hides and its clock stands still.
//
// Each lesson is a bit of one value under a key of the game's own, kShownKey, written the moment
// its banner shows. A store from before the key reads 0: every lesson is still to come.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIManager;
class PlayerStats;
class PlayerControl;

enum class FirstRunPrompt : std::size_t { moves, doors, health, Count };
inline constexpr std::size_t kFirstRunPromptCount = static_cast<std::size_t>(FirstRunPrompt::Count);

struct FirstRunPromptTiming {
    float minSeconds;  // a move ends the banner only after this long
    float maxSeconds;  // it ends by itself after this long
};

// By FirstRunPrompt. The moves take longest to read: two rows, four buttons.
inline constexpr std::array<FirstRunPromptTiming, kFirstRunPromptCount> kFirstRunPromptTimings{{
    {2.5f, 8.0f},  // moves
    {1.5f, 6.0f},  // doors
    {1.5f, 6.0f},  // health
}};

class FirstRunPrompts : public engine::Component {
public:
    static constexpr std::string_view kShownKey = "First Run Prompts Shown";
    // Play on one floor without passing a door before the doors are explained.
    static constexpr float kDoorHintSeconds = 4.0f;
    // The share of the maximum health below which the drain is explained.
    static constexpr float kHealthShare = 0.6f;
    // The quiet between two banners.
    static constexpr float kGapSeconds = 1.0f;

    // Scene references.
    engine::Required<UIManager*> uiManager{this, "uiManager"};
    engine::Required<PlayerStats*> playerStats{this, "playerStats"};
    engine::Required<PlayerControl*> playerControl{this, "playerControl"};
    // The banners by FirstRunPrompt: movesPrompt, doorsPrompt, healthPrompt.
    engine::Required<std::array<engine::SceneObject*, kFirstRunPromptCount>> banner{this, "banner"};

    void PhysicsTick(float dt) override;

    // One of the four moves was pressed (whether or not the hero could make it).
    void MoveMade();

    // The bit of a lesson in the stored value.
    static int Bit(FirstRunPrompt prompt) { return 1 << static_cast<int>(prompt); }
    bool Shown(FirstRunPrompt prompt) const;
    // The banner up now, or Count when none is.
    FirstRunPrompt Showing() const { return showing_; }

private:
    bool Due(FirstRunPrompt prompt) const;
    void Begin(FirstRunPrompt prompt);
    void End();
    // Every banner hidden but the one showing, and that one only while no menu is open.
    void ShowBanners() const;

    FirstRunPrompt showing_ = FirstRunPrompt::Count;
    float shownFor_ = 0.0f;
    bool moved_ = false;
    float quietFor_ = kGapSeconds;
    int floor_ = -1;
    float onFloorFor_ = 0.0f;
};

}  // namespace game

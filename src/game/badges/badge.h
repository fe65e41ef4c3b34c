#pragma once
// One badge's shared state and its level widget. The badge object also carries its
// BadgeUpgrade, which owns the prices and contributions and refers back to this.
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class SceneObject;
class UIText;
}  // namespace engine

namespace game {

// Badge numbers: the badge's identity in stored data and in the slots; 0 is no badge.
namespace badge_number {
inline constexpr int none = 0;
inline constexpr int orbOfJump = 1;
inline constexpr int orbOfBlink = 2;
inline constexpr int orbOfHealth = 3;
inline constexpr int bootsOfWarrior = 4;
inline constexpr int amuletOfTrueSight = 5;
inline constexpr int shieldOfDeflection = 6;
inline constexpr int shieldOfEvasion = 7;
inline constexpr int shieldOfReduction = 8;
inline constexpr int healerDustOfBlink = 9;
inline constexpr int stoneOfLife1 = 10;
inline constexpr int stoneOfLife2 = 11;
inline constexpr int stoneOfLife3 = 12;
inline constexpr int count = 12;
}  // namespace badge_number

class Badge : public engine::Component {
public:
    int level = 0;  // 0: not bought yet
    int badgeNumber = badge_number::none;
    bool equipped = false;  // recomputed from the slots by the badges menu
    engine::Required<engine::SceneObject*> lockImage{this, "lockImage"};
    engine::Required<engine::SceneObject*> levelIndicator{this, "levelIndicator"};
    engine::Required<engine::UIText*> levelText{this, "levelText"};
    engine::Required<engine::SceneObject*> upgradeMenu{this, "upgradeMenu"};
    engine::Required<engine::SceneObject*> upgradeButton{this, "upgradeButton"};
    bool fullyUpgraded = false;
    // The panel's line on what the next level gives ("FULLY UPGRADED" at the cap).
    engine::Required<engine::UIText*> nextLevelText{this, "nextLevelText"};

    void EarlyStart() override { BadgeUpdate(); }
    // Lock image while not bought, level indicator and level text once bought.
    void BadgeUpdate();
};

}  // namespace game

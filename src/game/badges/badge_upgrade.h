#pragma once
// The upgrades of one badge, any of the twelve: its row of badge_balance.h gives the prices, the
// contribution of every level and how the panel prints them; this component holds the
// contributions at the badge's level, fills the badge's upgrade panel and sells the next level.
//
// The level contribution, with L the badge's level:
//   1. below the cap (0 <= L < cap) the price text shows entry L of the price table and the badge
//      is not fully upgraded; at the cap it is; a stored level below 0 or above the cap changes
//      neither;
//   2. each value is entry L of its table, or the row's out-of-range value; its text is "-" while
//      the badge is not bought;
//   3. the level-up button reads "UNLOCK" at level 0 and "UPGRADE" otherwise, the line on the next
//      rank shows what the next level gives ("FULLY UPGRADED" at the cap), and the button shows
//      exactly while the badge is not fully upgraded.
// The level-up: below the cap the next level's price is paid in crystal, or the not-enough-crystal
// menu opens with that price; bought or not, the level is written to the badge's level key, then
// the level contribution runs.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/badges/badge_balance.h"

namespace engine {
class UIText;
}

namespace game {

class SaveManager;
class CurrencyManager;
class Screens;
class BadgesMenu;
class Badge;

enum class BadgeLevelBand { BelowCap, AtCap, OutOfRange };

inline BadgeLevelBand BandOf(int level, int cap) {
    if (level >= 0 && level < cap) return BadgeLevelBand::BelowCap;
    if (level == cap) return BadgeLevelBand::AtCap;
    return BadgeLevelBand::OutOfRange;
}

class BadgeUpgrade : public engine::Component {
public:
    using Definition = badge_balance::BadgeDefinition;

    explicit BadgeUpgrade(const Definition& definition);

    const Definition& definition;

    // Scene references.
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};
    engine::Required<Screens*> uiManager{this, "uiManager"};
    engine::Required<BadgesMenu*> badgesMenu{this, "badgesMenu"};
    engine::Required<Badge*> badge{this, "badge"};  // on the same object
    engine::Required<engine::UIText*> upgradeText{this, "upgradeText"};
    engine::Required<engine::UIText*> upgradeCostText{this, "upgradeCostText"};
    // One text per value of the definition (the constructor sizes it); the stones have two.
    engine::Required<std::vector<engine::UIText*>> valueText{this, "valueText"};

    // The contributions at the badge's level, in the definition's order; level 0's until the
    // first level contribution.
    std::array<float, badge_balance::kMaxBadgeValues> value{};

    void Start() override { LevelContribution(); }
    void LevelContribution();
    void LevelUp();

    // The contribution to `stat`, or `otherwise` when the badge has no such value.
    float ValueOf(badge_balance::BadgeStat stat, float otherwise = 0.0f) const;

private:
    // Value `i` of the definition at `level`, as the panel prints it.
    std::string ValueText(std::size_t i, int level) const;
    void BuyNextLevel();
};

}  // namespace game

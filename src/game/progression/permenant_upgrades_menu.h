#pragma once
// The permanent-upgrades screen: a summary of what the player keeps between runs. Each hero's
// upgraded level or that it is still locked, each badge's level or that it is not bought, and
// whether the fourth badge slot is open. Read from the store as the screen opens; nothing is
// written, the character and badge menus are where these change.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/progression/character_stats.h"

namespace engine {
class UIText;
}  // namespace engine

namespace game {

class PermenantUpgradesMenu : public engine::Component {
public:
    // Scene references. The level texts by character and badge number − 1, reported by number.
    engine::Required<std::array<engine::UIText*, kCharacterCount>> heroLevelText{
        this, "heroLevelText", engine::NumberFromOne};
    engine::Required<std::array<engine::UIText*, badge_number::count>> badgeLevelText{
        this, "badgeLevelText", engine::NumberFromOne};
    engine::Required<engine::UIText*> fourthSlotText{this, "fourthSlotText"};

    // Shows every hero, badge and the fourth slot as stored; run as the screen opens.
    void UpdatePermenantUpgradesMenu();
};

}  // namespace game

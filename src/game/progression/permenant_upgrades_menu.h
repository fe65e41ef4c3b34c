#pragma once
// The permanent-upgrades screen: a summary of what the player keeps between runs. Each hero's
// upgraded level or that it is still locked, each badge's level or that it is not bought, and
// whether the fourth badge slot is open. Read from the store as the screen opens; nothing is
// written, the character and badge menus are where these change.
#include <array>

#include "engine/scene/component.h"
#include "game/badges/badge.h"
#include "game/progression/character_stats.h"

namespace engine {
class UIText;
}  // namespace engine

namespace game {

class PermenantUpgradesMenu : public engine::Component {
public:
    // Scene references.
    std::array<engine::UIText*, kCharacterCount> heroLevelText{};       // by character number − 1
    std::array<engine::UIText*, badge_number::count> badgeLevelText{};  // by badge number − 1
    engine::UIText* fourthSlotText = nullptr;

    void VisitReferences(engine::References& refs) override;

    // Shows every hero, badge and the fourth slot as stored; run as the screen opens.
    void UpdatePermenantUpgradesMenu();
};

}  // namespace game

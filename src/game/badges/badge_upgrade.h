#pragma once
// The steps every badge component's level contribution shares, so that the twelve components
// only choose their values and texts:
//   1. BadgeLevelPrice: below the cap the price text shows the next level's price and the badge
//      is not fully upgraded; at the cap it is; a stored level below 0 or above the cap changes
//      neither.
//   2. LevelValue: the contribution of the level, or the badge's out-of-range value.
//   3. ContributionText: "-" while the badge is not bought.
//   4. FinishBadgePanel: the button label and whether the level-up button shows.
// The panel widgets come with the badges screen, which is not built yet (game/unbuilt.h): until
// then they are unset and the steps skip them.
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/number_text.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/widgets.h"

namespace game {

enum class BadgeLevelBand { BelowCap, AtCap, OutOfRange };

inline BadgeLevelBand BandOf(int level, int cap) {
    if (level >= 0 && level < cap) return BadgeLevelBand::BelowCap;
    if (level == cap) return BadgeLevelBand::AtCap;
    return BadgeLevelBand::OutOfRange;
}

template <std::size_t Cap>
void BadgeLevelPrice(Badge& badge, engine::UIText* upgradeCostText,
                     const std::array<int, Cap>& cost) {
    switch (BandOf(badge.level, static_cast<int>(Cap))) {
        case BadgeLevelBand::BelowCap:
            SetTextIfWired(upgradeCostText,
                           engine::FormatNumber(cost[static_cast<std::size_t>(badge.level)]));
            badge.fullyUpgraded = false;
            break;
        case BadgeLevelBand::AtCap:
            badge.fullyUpgraded = true;
            break;
        case BadgeLevelBand::OutOfRange:
            break;
    }
}

// Entry `level` of a table that runs from level 0 to the cap; outside it, `outOfRange`.
template <class T, std::size_t N>
T LevelValue(const std::array<T, N>& table, int level, T outOfRange) {
    if (level < 0 || static_cast<std::size_t>(level) >= N) return outOfRange;
    return table[static_cast<std::size_t>(level)];
}

inline void ContributionText(engine::UIText* text, int level, std::string value) {
    SetTextIfWired(text, level == 0 ? std::string("-") : std::move(value));
}

void FinishBadgePanel(const Badge& badge, engine::UIText* upgradeText);

}  // namespace game

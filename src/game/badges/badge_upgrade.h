#pragma once
// The steps every badge component's level contribution shares, so that the twelve components
// only choose their values and texts:
//   1. BadgeLevelPrice: below the cap the price text shows the next level's price and the badge
//      is not fully upgraded; at the cap it is; a stored level below 0 or above the cap changes
//      neither.
//   2. LevelValue: the contribution of the level, or the badge's out-of-range value.
//   3. ContributionText: "-" while the badge is not bought.
//   4. FinishBadgePanel: the button label, the line on the next level and whether the level-up
//      button shows.
// And the level-up every badge shares (BadgeLevelUp): below the cap the next level's price is
// paid in crystal, or the not-enough-crystal menu opens with that price; bought or not, the
// level is written to the badge's level key, and the caller then runs its level contribution.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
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
            SetText(upgradeCostText,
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
    SetText(text, level == 0 ? std::string("-") : std::move(value));
}

// `next`: the contribution text of the level after the badge's, empty for a badge of one level.
void FinishBadgePanel(const Badge& badge, engine::UIText* upgradeText, int cap,
                      const std::string& next);

class CurrencyManager;
class UIManager;
class BadgesMenu;

void BuyBadgeLevel(Badge& badge, std::span<const int> cost, CurrencyManager* currencyManager,
                   UIManager* uIManager, BadgesMenu* badgesMenu);

// For a badge component `c` with its cost table.
template <class T, std::size_t Cap>
void BadgeLevelUp(T& c, const std::array<int, Cap>& cost) {
    REQUIRE_REF(c.badge);
    BuyBadgeLevel(*c.badge, cost, c.currencyManager, c.uIManager, c.badgesMenu);
}

}  // namespace game

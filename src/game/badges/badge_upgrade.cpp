#include "game/badges/badge_upgrade.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/ports/screens.h"
#include "game/widgets.h"

namespace game {

namespace {

// Entry `level` of a table that runs from level 0 to the cap; outside it, the row's value.
float LevelValue(const badge_balance::BadgeValue& v, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= v.byLevel.size()) return v.outOfRange;
    return v.byLevel[static_cast<std::size_t>(level)];
}

}  // namespace

BadgeUpgrade::BadgeUpgrade(const Definition& d) : definition(d) {
    valueText.resize(definition.ValueCount());
    for (std::size_t i = 0; i < definition.ValueCount(); ++i) {
        value[i] = definition.values[i].byLevel[0];
    }
}

float BadgeUpgrade::ValueOf(badge_balance::BadgeStat stat, float otherwise) const {
    for (std::size_t i = 0; i < definition.ValueCount(); ++i) {
        if (definition.values[i].stat == stat) return value[i];
    }
    return otherwise;
}

std::string BadgeUpgrade::ValueText(std::size_t i, int level) const {
    const badge_balance::BadgeValue& v = definition.values[i];
    const float at = LevelValue(v, level);
    switch (v.format) {
        case badge_balance::ValueFormat::seconds:
            return engine::FormatNumber(at) + " s";
        case badge_balance::ValueFormat::percent:
            return engine::FormatNumber(at * 100.0f);
        case badge_balance::ValueFormat::plain:
            break;
    }
    return engine::FormatNumber(at);
}

void BadgeUpgrade::LevelContribution() {
    REQUIRE_REF(badge);
    const int level = badge->level;
    const BadgeLevelBand band = BandOf(level, definition.Cap());
    if (band == BadgeLevelBand::BelowCap) {
        SetText(upgradeCostText,
                engine::FormatNumber(definition.cost[static_cast<std::size_t>(level)]));
        badge->fullyUpgraded = false;
    } else if (band == BadgeLevelBand::AtCap) {
        badge->fullyUpgraded = true;
    }
    std::string next;
    for (std::size_t i = 0; i < definition.ValueCount(); ++i) {
        value[i] = LevelValue(definition.values[i], level);
        SetText(valueText[i], level == 0 ? std::string("-") : ValueText(i, level));
        // Below the cap the next level is inside the table.
        if (band == BadgeLevelBand::BelowCap)
            next += (i == 0 ? "" : ", ") + ValueText(i, level + 1);
    }
    SetText(upgradeText, level != 0 ? "UPGRADE" : "UNLOCK");
    if (band == BadgeLevelBand::BelowCap) {
        SetText(badge->nextLevelText,
                next.empty() ? std::string("ONE RANK: BUY IT ONCE") : "NEXT RANK: " + next);
    } else if (band == BadgeLevelBand::AtCap) {
        SetText(badge->nextLevelText, "FULLY UPGRADED");
    }
    Show(badge->upgradeButton, !badge->fullyUpgraded);
}

void BadgeUpgrade::LevelUp() {
    REQUIRE_REF(badge);
    BuyNextLevel();
    LevelContribution();
}

// The crystal and the level are one change: a crash between them keeps both or neither.
void BadgeUpgrade::BuyNextLevel() {
    engine::PreferenceStore& store = GetScene().Store();
    const engine::PreferenceStore::Batch batch(store);
    if (BandOf(badge->level, definition.Cap()) == BadgeLevelBand::BelowCap) {
        const int price = definition.cost[static_cast<std::size_t>(badge->level)];
        REQUIRE_REF(currencyManager);
        if (currencyManager->crystal < price) {
            REQUIRE_REF(uiManager);
            uiManager->OpenNotEnoughtCrystalMenu(price);
        } else {
            currencyManager->Change(Currency::crystal, -price);
            badge->level += 1;
            REQUIRE_REF(badgesMenu);
            badgesMenu->PlayUpgradeSound();
        }
    }
    // Also at the cap or out of range, where nothing is bought.
    store.SetInt(KeyOf(definition.levelKey), badge->level);
}

}  // namespace game

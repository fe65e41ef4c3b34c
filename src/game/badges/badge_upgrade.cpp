/*
 * Holds the parts of a badge upgrade that need no knowledge of the badge's own type: drawing the
 * panel's button and next-rank line, and paying for a level. Both sort the level against the cap
 * with BandOf, and buying leaves the panel to the caller.
 */
#include "game/badges/badge_upgrade.h"

#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "game/badges/badges_menu.h"
#include "game/progression/save_manager.h"
#include "game/shell/currency_manager.h"
#include "game/shell/ui_manager.h"

namespace game {

void FinishBadgePanel(const Badge& badge, engine::UIText* upgradeText, int cap,
                      const std::string& next) {
    // Only level 0 reads as UNLOCK; at the cap the label stays UPGRADE, but the button is hidden
    // below.
    SetText(upgradeText, badge.level != 0 ? "UPGRADE" : "UNLOCK");
    switch (BandOf(badge.level, cap)) {
        case BadgeLevelBand::BelowCap:
            SetText(badge.nextLevelText,
                    next.empty() ? std::string("ONE RANK: BUY IT ONCE") : "NEXT RANK: " + next);
            break;
        case BadgeLevelBand::AtCap:
            SetText(badge.nextLevelText, "FULLY UPGRADED");
            break;
        case BadgeLevelBand::OutOfRange:
            break;
    }
    // BadgeLevelPrice sets fullyUpgraded, so it has to run before this.
    Show(badge.upgradeButton, !badge.fullyUpgraded);
}

// The crystal and the level are one change: a crash between them keeps both or neither.
void BuyBadgeLevel(Badge& badge, std::span<const int> cost, CurrencyManager* currencyManager,
                   UIManager* uIManager, BadgesMenu* badgesMenu) {
    const std::string_view levelKey = SaveManager::badgeLevel(badge.badgeNumber);
    engine::PreferenceStore& store = badge.GetScene().Store();
    // Lives until the function returns, so it covers the payment and the level written at the end.
    const engine::PreferenceStore::Batch batch(store);
    if (BandOf(badge.level, static_cast<int>(cost.size())) == BadgeLevelBand::BelowCap) {
        // For the cost table {1000}, level 0 pays cost[0] = 1000 and becomes 1, which is the cap,
        // so nothing more is sold.
        const int price = cost[static_cast<std::size_t>(badge.level)];
        REQUIRE_REF(currencyManager);
        if (currencyManager->crystal < price) {
            REQUIRE_REF(uIManager);
            SetText(uIManager->notEnoughCrystalMenuAmountText, engine::FormatNumber(price));
            uIManager->OpenNotEnoughtCrystalMenu();
        } else {
            currencyManager->Change(Currency::crystal, -price);
            badge.level += 1;
            REQUIRE_REF(badgesMenu);
            badgesMenu->PlayUpgradeSound();
        }
    }
    // Also at the cap or out of range, where nothing is bought.
    if (!levelKey.empty()) store.SetInt(levelKey, badge.level);
}

}  // namespace game

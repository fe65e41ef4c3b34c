#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/badges/badge_fixture.h"
#include "game/balances/currency_manager.h"
#include "game/progression/save_manager.h"
#include "game/shell/ui_manager.h"

namespace game {
namespace {

using testing::BadgeRig;
using testing::BadgeSceneTest;

// The level-ups of the assembled game's badges, all through the one purchase they share.
class BadgeLevelUpTest : public BadgeSceneTest {
protected:
    CurrencyManager* currency = assembled.Find<CurrencyManager>("currencyManager");
    UIManager* ui = assembled.Find<UIManager>("UIManager");

    void LevelUp(int number) { menu->UpgradeOfNumber(number)->LevelUp(); }
};

TEST_F(BadgeLevelUpTest, APurchasePaysTheLevelsPriceOrShowsItAndAlwaysWritesTheLevel) {
    struct Case {
        const char* name;
        int badge;
        int level;
        int crystal;
        int levelAfter;
        int crystalAfter;
        const char* price;  // the price text afterwards
        const char* next;   // the next-level line afterwards
        bool levelUpShown;
        const char* notEnough;  // the not-enough-crystal amount, or null when it stays closed
    };
    const Case cases[] = {
        {"deflection bought", 6, 0, 500, 1, 0, "600", "NEXT RANK: 14.5 s", true, nullptr},
        {"deflection to its cap", 6, 16, 2100, 17, 0, "2100", "FULLY UPGRADED", false, nullptr},
        // At the cap the price text keeps what it showed: nothing yet, on the fixture's text.
        {"orb of jump at its cap", 1, 3, 5000, 3, 5000, "", "FULLY UPGRADED", false, nullptr},
        {"orb of blink short by one", 2, 0, 99, 0, 99, "100", "NEXT RANK: -0.5 s", true, "100"},
        {"reduction short", 8, 4, 1399, 4, 1399, "1400", "NEXT RANK: 10", true, "1400"},
        {"boots, one level", 4, 0, 300, 1, 0, "300", "FULLY UPGRADED", false, nullptr},
        {"stone of life (jump)", 11, 1, 1600, 2, 0, "1700", "NEXT RANK: -5, 3", true, nullptr},
        // Out of range: nothing bought, the level rewritten, the panel's texts left as they were.
        {"a stored level past the cap", 1, 9, 5000, 9, 5000, "", "FULLY UPGRADED", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        ui->CloseNotEnoughtCrystalMenu();
        BadgeRig& rig = Rig(c.badge);
        rig.badge->level = c.level;
        rig.badge->fullyUpgraded = false;
        menu->LevelContributionOf(c.badge);  // the panel as the badge's tap shows it
        menu->levelUpSound->Stop();
        currency->crystal = c.crystal;

        LevelUp(c.badge);
        EXPECT_EQ(rig.badge->level, c.levelAfter);
        EXPECT_EQ(currency->crystal, c.crystalAfter);
        EXPECT_EQ(store.GetInt(std::string(SaveManager::badgeLevel(c.badge)), -1), c.levelAfter);
        EXPECT_EQ(store.HasKey("Currency Crystal"), c.crystalAfter != c.crystal);
        EXPECT_EQ(menu->levelUpSound->IsPlaying(), c.levelAfter != c.level);
        EXPECT_EQ(rig.upgradeCostText->text, c.price);
        EXPECT_EQ(rig.badge->nextLevelText->text, c.next);
        EXPECT_EQ(rig.upgradeButton->ActiveSelf(), c.levelUpShown);
        EXPECT_EQ(rig.upgradeText->text, c.levelAfter == 0 ? "UNLOCK" : "UPGRADE");
        EXPECT_EQ(ui->notEnoughCrystalMenu->ActiveSelf(), c.notEnough != nullptr);
        if (c.notEnough) {
            EXPECT_EQ(ui->notEnoughCrystalMenuAmountText->text, c.notEnough);
        }
    }
}

}  // namespace
}  // namespace game

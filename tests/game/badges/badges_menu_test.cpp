#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/badges/badge_fixture.h"
#include "game/balances/currency_manager.h"
#include "game/progression/character_menu.h"
#include "game/progression/save_manager.h"
#include "game/shell/ui_manager.h"
#include "support/carry_badge.h"

namespace game {
namespace {

using testing::BadgeSceneTest;

// The lookups below run after the base fixture is built, so the game they search is already
// assembled.
class BadgesMenuTest : public BadgeSceneTest {
protected:
    CurrencyManager* currency = assembled.Find<CurrencyManager>("currencyManager");
    UIManager* ui = assembled.Find<UIManager>("UIManager");

    // Slots are numbered 1 to 4. SlotOfNumber gives null outside that range, so the dereference
    // needs a valid number.
    BadgeSlot& Slot(int n) { return *menu->SlotOfNumber(n); }
    bool Shown(const engine::SceneObject* o) const { return o->ActiveSelf(); }
};

TEST_F(BadgesMenuTest, BadgesAreFoundByTheirNumbers) {
    for (int n = 1; n <= badge_number::count; ++n) {
        ASSERT_NE(menu->BadgeOfNumber(n), nullptr);
        EXPECT_EQ(menu->BadgeOfNumber(n)->badgeNumber, n);
    }
    for (int n : {badge_number::none, -1, 13}) {
        EXPECT_EQ(menu->BadgeOfNumber(n), nullptr) << n;
        EXPECT_FALSE(menu->IsEquipped(n)) << n;
    }
    for (int n : {0, 5, -1}) EXPECT_EQ(menu->SlotOfNumber(n), nullptr) << n;
    // An unwired badge object is a wiring fault, loud where assertions are on.
    menu->badgeUpgrade[badge_number::stoneOfLife3 - 1] = nullptr;
    EXPECT_DEBUG_DEATH(menu->BadgeOfNumber(badge_number::stoneOfLife3), "not wired");
}

TEST_F(BadgesMenuTest, AFreshStoreShowsLockedSlotsAndBadgesAndWritesEveryEquippedFlagAsZero) {
    for (int n = 1; n <= kBadgeSlotCount; ++n) {
        EXPECT_FALSE(Slot(n).unlocked);
        EXPECT_TRUE(Shown(Slot(n).lockImage));
        // The indicator array starts at 0 while slots start at 1, so slot 1 uses element 0.
        EXPECT_FALSE(Shown(menu->badgeSlotIndicator[static_cast<std::size_t>(n - 1)]));
    }
    for (int n = 1; n <= badge_number::count; ++n) {
        EXPECT_TRUE(Shown(Rig(n).badge->lockImage)) << n;
        EXPECT_EQ(Rig(n).badge->levelText->text, "0") << n;
        // The default of -1 tells a missing key from a stored 0, so this passes only if the flag
        // was really written.
        EXPECT_EQ(store.GetInt(std::string(SaveManager::badgeEquipped(n)), -1), 0) << n;
    }
    EXPECT_FALSE(Shown(menu->shieldOfDeflectionBar));
}

TEST_F(BadgesMenuTest, ASlotIsBoughtWithItsPriceOrShowsThePriceItLacks) {
    struct Case {
        int slot;
        int crystal;
        bool bought;
    };
    // The pairs for slots 1 and 2 sit on the edge of the price: 100 crystal buys slot 1 and leaves
    // 0, while 99 buys nothing and leaves 99. Having exactly the price is enough.
    for (const Case& c : {Case{1, 100, true}, Case{1, 99, false}, Case{2, 400, true},
                          Case{2, 399, false}, Case{3, 900, true}, Case{3, 5, false}}) {
        // Slot and crystal are packed into one number for the failure message: slot 2 with 399
        // crystal reads 20399.
        SCOPED_TRACE(c.slot * 10000 + c.crystal);
        // All cases share one game, so the store, the slot and the price panel are reset.
        // Otherwise a key written by an earlier purchase would break the check that a refused one
        // writes nothing.
        store.DeleteAll();
        Slot(c.slot).unlocked = false;
        ui->CloseNotEnoughtCrystalMenu();
        currency->crystal = c.crystal;
        const int price = kBadgeSlotPrice[static_cast<std::size_t>(c.slot - 1)];
        switch (c.slot) {
            case 1:
                menu->UnlockBadgeSlot1();
                break;
            case 2:
                menu->UnlockBadgeSlot2();
                break;
            default:
                menu->UnlockBadgeSlot3();
                break;
        }
        EXPECT_EQ(Slot(c.slot).unlocked, c.bought);
        EXPECT_EQ(currency->crystal, c.bought ? c.crystal - price : c.crystal);
        const std::string key(SaveManager::badgeSlotUnlocked(c.slot));
        if (c.bought) {
            EXPECT_EQ(store.GetInt(key, -1), 1);
            EXPECT_EQ(store.GetInt("Currency Crystal", -1), c.crystal - price);
            EXPECT_FALSE(Shown(Slot(c.slot).lockImage));
            EXPECT_TRUE(menu->levelUpSound->IsPlaying());
            EXPECT_FALSE(Shown(ui->notEnoughCrystalMenu));
        } else {
            // A refusal must leave no trace in the store: neither the slot's flag nor the crystal
            // balance is written.
            EXPECT_FALSE(store.HasKey(key));
            EXPECT_FALSE(store.HasKey("Currency Crystal"));
            EXPECT_TRUE(Shown(ui->notEnoughCrystalMenu));
            EXPECT_EQ(ui->notEnoughCrystalMenuAmountText->text, std::to_string(price));
        }
    }
}

TEST_F(BadgesMenuTest, APendingSlotTakesTheNextBoughtBadgeNotCarriedElsewhere) {
    Slot(1).unlocked = Slot(2).unlocked = true;
    Rig(badge_number::orbOfHealth).badge->level = 2;
    menu->BadgeSlot_1_Button();
    EXPECT_EQ(menu->selectedBadgeSlot, 1);
    EXPECT_TRUE(Shown(menu->badgeSlotIndicator[0]));

    menu->BadgeTap(badge_number::orbOfHealth);
    EXPECT_EQ(menu->selectedBadgeSlot, 0);
    EXPECT_FALSE(Shown(menu->badgeSlotIndicator[0]));
    EXPECT_EQ(Slot(1).badgeNumber, badge_number::orbOfHealth);
    EXPECT_TRUE(Shown(Slot(1).image[badge_number::orbOfHealth - 1]));
    EXPECT_TRUE(Shown(menu->pauseMenuBadgeSlot[0]->image[badge_number::orbOfHealth - 1]));
    EXPECT_EQ(store.GetInt("Selected Badge 1", -1), badge_number::orbOfHealth);
    EXPECT_EQ(store.GetInt("Orb of Health Equipped", -1), 1);
    EXPECT_TRUE(menu->badgeEquip->IsPlaying());
    EXPECT_FALSE(Shown(Rig(badge_number::orbOfHealth).badge->upgradeMenu));

    // The same badge again, and a badge not bought: nothing goes in, the slot stops waiting.
    menu->badgeEquip->Stop();
    BadgesMenu& badges = *menu;
    const std::function<void()> taps[] = {[&badges] { badges.BadgeTap(badge_number::orbOfHealth); },
                                          [&badges] { badges.BadgeTap(badge_number::orbOfJump); }};
    for (const auto& tap : taps) {
        menu->BadgeSlot_2_Button();
        tap();
        EXPECT_EQ(menu->selectedBadgeSlot, 0);
        EXPECT_EQ(Slot(2).badgeNumber, badge_number::none);
        EXPECT_FALSE(menu->badgeEquip->IsPlaying());
        EXPECT_FALSE(Shown(Rig(badge_number::orbOfJump).badge->upgradeMenu));
    }
}

TEST_F(BadgesMenuTest, TappingAFullSlotEmptiesItAndKeepsAnotherSlotWaiting) {
    Slot(1).unlocked = Slot(2).unlocked = true;
    Rig(badge_number::shieldOfDeflection).badge->level = 1;
    testing_support::Carry(*menu, badge_number::shieldOfDeflection);
    menu->BadgesMenuUpdate();
    EXPECT_TRUE(Shown(menu->shieldOfDeflectionBar));
    // Slot 2 is tapped first so that it is already waiting when the full slot 1 is tapped.
    // Emptying slot 1 must not make it the waiting slot, so the selection stays at 2.
    menu->BadgeSlot_2_Button();
    menu->BadgeSlot_1_Button();
    EXPECT_EQ(menu->selectedBadgeSlot, 2);
    EXPECT_EQ(Slot(1).badgeNumber, badge_number::none);
    EXPECT_EQ(Slot(1).badge, nullptr);
    EXPECT_EQ(store.GetInt("Selected Badge 1", -1), 0);
    EXPECT_EQ(store.GetInt("Shield of Deflection Equipped", -1), 0);
    EXPECT_FALSE(menu->IsEquipped(badge_number::shieldOfDeflection));
    // The test runs no BadgesMenuUpdate after the tap, so the tap itself has to take the bar down.
    EXPECT_FALSE(Shown(menu->shieldOfDeflectionBar));

    // A locked slot opens its unlock menu and clears the pending slot.
    menu->BadgeSlot_3_Button();
    EXPECT_EQ(menu->selectedBadgeSlot, 0);
    EXPECT_TRUE(Shown(menu->badgeSlotUnlockMenu[2]));
    menu->CloseUpgradeMenus();
    for (const engine::SceneObject* panel : menu->badgeSlotUnlockMenu) EXPECT_FALSE(Shown(panel));
}

TEST_F(BadgesMenuTest, ABadgeTapWithNoSlotWaitingOpensItsPanelWithTheLevelUpUnlessFull) {
    struct Case {
        int badge;
        int level;
        bool levelUpShown;
    };
    for (const Case& c :
         {Case{badge_number::orbOfJump, 0, true}, Case{badge_number::orbOfJump, 3, false},
          Case{badge_number::bootsOfWarrior, 1, false}}) {
        Rig(c.badge).badge->level = c.level;
        menu->BadgeTap(c.badge);
        EXPECT_TRUE(Shown(Rig(c.badge).badge->upgradeMenu)) << c.badge;
        EXPECT_EQ(Shown(Rig(c.badge).badge->upgradeButton), c.levelUpShown) << c.level;
        menu->CloseUpgradeMenus();
        EXPECT_FALSE(Shown(Rig(c.badge).badge->upgradeMenu));
    }
}

TEST_F(BadgesMenuTest, CharacterSixGrantsSlotFourAndAnyOtherChoiceEmptiesIt) {
    auto* characters = assembled.Find<CharacterMenu>("characterMenuLogic");
    Rig(badge_number::orbOfBlink).badge->level = 1;
    characters->ChooseCharacter(6);
    EXPECT_TRUE(Slot(4).unlocked);
    EXPECT_EQ(store.GetInt("Badge Slot 4 Unlocked", -1), 1);
    menu->BadgeSlot_4_Button();
    menu->BadgeTap(badge_number::orbOfBlink);
    ASSERT_TRUE(menu->IsEquipped(badge_number::orbOfBlink));

    characters->ChooseCharacter(2);
    EXPECT_FALSE(Slot(4).unlocked);
    EXPECT_EQ(Slot(4).badgeNumber, badge_number::none);
    EXPECT_EQ(store.GetInt("Badge Slot 4 Unlocked", -1), 0);
    EXPECT_EQ(store.GetInt("Selected Badge 4", -1), 0);
    EXPECT_FALSE(menu->IsEquipped(badge_number::orbOfBlink));
    EXPECT_EQ(store.GetInt("Orb of Blink Equipped", -1), 0);
    EXPECT_TRUE(Shown(menu->pauseMenuBadgeSlot[3]->lockImage));

    characters->ChooseCharacter(6);
    EXPECT_TRUE(Slot(4).unlocked);
    EXPECT_EQ(Slot(4).badgeNumber, badge_number::none) << "the badge does not come back";
}

TEST_F(BadgesMenuTest, AStoredSlotNumberOutsideTheBadgesBindsNothingUntilTapped) {
    Slot(1).unlocked = true;
    // The bad number goes straight into the slot's field, and the start and update calls then have
    // to cope with it. It binds no badge and shows no image, yet a tap still treats the slot as
    // filled and resets the number to 0 in the field and the store.
    Slot(1).badgeNumber = 13;
    menu->BadgesMenuStart();
    menu->BadgesMenuUpdate();
    EXPECT_EQ(Slot(1).badge, nullptr);
    for (const engine::SceneObject* image : Slot(1).image) EXPECT_FALSE(Shown(image));
    menu->BadgeSlot_1_Button();
    EXPECT_EQ(Slot(1).badgeNumber, badge_number::none);
    EXPECT_EQ(store.GetInt("Selected Badge 1", -1), 0);
}

TEST_F(BadgesMenuTest, AnUnlockedSlotSaysItIsEmptyUntilItHoldsABadge) {
    Rig(badge_number::orbOfHealth).badge->level = 1;
    struct Case {
        const char* name;
        bool unlocked;
        int badgeNumber;
        bool empty;
    };
    // The label follows unlocked and not holding a real badge: 13 names no badge, so that slot
    // counts as empty, while a locked slot shows its lock instead. The matching pause menu slot,
    // element 1 for slot 2, must agree.
    for (const Case& c : {Case{"locked", false, badge_number::none, false},
                          Case{"unlocked, nothing in it", true, badge_number::none, true},
                          Case{"holding the orb", true, badge_number::orbOfHealth, false},
                          Case{"a stored number of no badge", true, 13, true}}) {
        SCOPED_TRACE(c.name);
        Slot(2).unlocked = c.unlocked;
        Slot(2).badgeNumber = c.badgeNumber;
        menu->BadgesMenuUpdate();
        EXPECT_EQ(Shown(Slot(2).emptyLabel), c.empty);
        EXPECT_EQ(Shown(menu->pauseMenuBadgeSlot[1]->emptyLabel), c.empty);
        EXPECT_EQ(Shown(Slot(2).lockImage), !c.unlocked);
    }
}

TEST_F(BadgesMenuTest, BadgeWidgetShowsLockUntilBoughtAndThenTheLevel) {
    Badge& badge = *Rig(badge_number::orbOfHealth).badge;
    struct Case {
        int level;
        bool locked;
        const char* text;
    };
    // Any level of 0 or below counts as not bought, and the text is held at zero: -2 shows "0",
    // not "-2".
    for (const Case& c : {Case{0, true, "0"}, Case{-2, true, "0"}, Case{3, false, "3"}}) {
        badge.level = c.level;
        menu->BadgesMenuUpdate();
        EXPECT_EQ(Shown(badge.lockImage), c.locked) << c.level;
        EXPECT_EQ(Shown(badge.levelIndicator), !c.locked) << c.level;
        EXPECT_EQ(badge.levelText->text, c.text);
    }
}

}  // namespace
}  // namespace game

#pragma once
// The badges screen: four equip slots, the twelve badges, their upgrade panels and the slots'
// unlock menus.
//
// The slots are the source of truth. Each slot stores the number of the badge it holds
// ("Selected Badge 1" … "Selected Badge 4"); the rebind (BadgesMenuStart) points the slot at the
// badge object of that number, and every refresh (BadgesMenuUpdate) recomputes the badges'
// `equipped` flags from the slots and writes all twelve equipped keys, so a stored equipped flag
// never overrides a slot. A tap on an unlocked empty slot makes it the pending slot; the next
// badge tap fills it (a bought badge not carried elsewhere) or, with no slot pending, opens the
// badge's upgrade panel. Slots 1 to 3 are bought with crystal; slot 4 comes and goes with
// character 6.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class SaveManager;
class CurrencyManager;
class Screens;
class Badge;
class BadgeSlot;
class BadgeUpgrade;

inline constexpr int kBadgeSlotCount = 4;
// The crystal price of slots 1, 2 and 3; slot 4 belongs to character 6.
inline constexpr std::array<int, 3> kBadgeSlotPrice{100, 400, 900};

class BadgesMenu : public engine::Component {
public:
    // Scene references.
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};
    engine::Required<Screens*> uiManager{this, "uiManager"};
    engine::Required<engine::AudioSource*> levelUpSound{this, "levelUpSound"};
    // orbOfJumpUpgradeMenu … stoneOfLife3UpgradeMenu, by badge number − 1.
    engine::Required<std::array<engine::SceneObject*, 12>> upgradeMenu{this, "upgradeMenu"};
    // badgeSlot1UnlockMenu … badgeSlot4UnlockMenu.
    engine::Required<std::array<engine::SceneObject*, kBadgeSlotCount>> badgeSlotUnlockMenu{
        this, "badgeSlotUnlockMenu"};
    // badgeSlot_1 … badgeSlot_4
    engine::Required<std::array<BadgeSlot*, kBadgeSlotCount>> badgeSlot{this, "badgeSlot"};
    // pauseMenuBadgeSlot_1 … 4
    engine::Required<std::array<BadgeSlot*, kBadgeSlotCount>> pauseMenuBadgeSlot{
        this, "pauseMenuBadgeSlot"};

    int selectedBadgeSlot = 0;  // the slot waiting for a badge, 0 for none

    // The twelve badge objects, by badge number − 1 (orbOfJump … stoneOfLife3).
    engine::Required<std::array<BadgeUpgrade*, 12>> badgeUpgrade{this, "badgeUpgrade"};

    // badgeSlotIndicator1 … badgeSlotIndicator4: the mark on the pending slot.
    engine::Required<std::array<engine::SceneObject*, kBadgeSlotCount>> badgeSlotIndicator{
        this, "badgeSlotIndicator"};
    // The run's shield bar
    engine::Required<engine::SceneObject*> shieldOfDeflectionBar{this, "shieldOfDeflectionBar"};
    engine::Required<engine::AudioSource*> badgeEquip{this, "badgeEquip"};

    // The badge object of badge number 1..12, null for any other number. An unwired badge object
    // (or one without its Badge) is a wiring fault, loud as REQUIRE_REF is, and reads as null.
    BadgeUpgrade* UpgradeOfNumber(int badgeNumber) const;
    Badge* BadgeOfNumber(int badgeNumber) const;
    // Whether badge number 1..12 is carried; false for any other number.
    bool IsEquipped(int badgeNumber) const;
    // Slot 1..4 of the badges screen; null for any other number.
    BadgeSlot* SlotOfNumber(int slot) const;

    void Start() override;

    // Clears the pending slot and binds each slot to the badge of its number.
    void BadgesMenuStart();
    void BadgesMenuStartAux(BadgeSlot* slot);
    // The refresh: slot widgets, their pause-menu copies, badge widgets, the pending-slot mark,
    // the equipped flags and keys, and the shield bar shown exactly while the Shield of
    // Deflection is carried.
    void BadgesMenuUpdate();
    void PauseMenuBadgeSlotsUpdate();
    void CarriedBadgesUpdate();
    void CarriedBadgeCheck(Badge* badge);
    // Every badge recomputes its contribution from its level, in number order, carried or not.
    void BadgesContributionUpdate();

    // Slot taps: a locked slot opens its unlock menu, a full one is emptied, an empty one waits
    // for the next badge tap.
    void BadgeSlot_1_Button() { SlotTap(1); }
    void BadgeSlot_2_Button() { SlotTap(2); }
    void BadgeSlot_3_Button() { SlotTap(3); }
    void BadgeSlot_4_Button() { SlotTap(4); }

    // A tap on badge number 1..12: its panel shows current values, then the badge goes into the
    // pending slot, or its upgrade panel opens when none is pending.
    void BadgeTap(int badgeNumber);
    void BadgeSelection(Badge* badge);

    // The buy controls of the unlock menus of slots 1 to 3.
    void UnlockBadgeSlot1() { BuySlot(1); }
    void UnlockBadgeSlot2() { BuySlot(2); }
    void UnlockBadgeSlot3() { BuySlot(3); }
    // The character menu's grant and withdrawal of the fourth slot; the withdrawal empties it.
    void UnlockBadgeSlot4();
    void LockBadgeSlot4();

    // Hides the four unlock menus and the twelve upgrade panels, then refreshes.
    void CloseUpgradeMenus();
    void PlayUpgradeSound();

    // Runs the level contribution of badge number 1..12 (nothing for any other number).
    void LevelContributionOf(int badgeNumber);

private:
    void SlotTap(int slot);
    void BuySlot(int slot);
};

}  // namespace game

#include "game/badges/badges_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/badges/badge.h"
#include "game/badges/badge_slot.h"
#include "game/badges/badge_upgrade.h"
#include "game/balances/currency_manager.h"
#include "game/balances/save_keys.h"
#include "game/ports/screens.h"
#include "game/widgets.h"

namespace game {

BadgeUpgrade* BadgesMenu::UpgradeOfNumber(int badgeNumber) const {
    if (badgeNumber < 1 || badgeNumber > badge_number::count) return nullptr;
    BadgeUpgrade* upgrade = badgeUpgrade[static_cast<std::size_t>(badgeNumber - 1)];
    REQUIRE_REF_OR(upgrade, nullptr);
    return upgrade;
}

Badge* BadgesMenu::BadgeOfNumber(int badgeNumber) const {
    const BadgeUpgrade* upgrade = UpgradeOfNumber(badgeNumber);
    if (!upgrade) return nullptr;
    REQUIRE_REF_OR(upgrade->badge, nullptr);
    return upgrade->badge;
}

void BadgesMenu::LevelContributionOf(int badgeNumber) {
    if (BadgeUpgrade* upgrade = UpgradeOfNumber(badgeNumber)) upgrade->LevelContribution();
}

// Slots count from 1 in taps and in the store but from 0 in the array, so slot 4 is badgeSlot[3].
// A selectedBadgeSlot of 0, meaning no selection, gives null here.
BadgeSlot* BadgesMenu::SlotOfNumber(int slot) const {
    if (slot < 1 || slot > kBadgeSlotCount) return nullptr;
    BadgeSlot* found = badgeSlot[static_cast<std::size_t>(slot - 1)];
    REQUIRE_REF_OR(found, nullptr);
    return found;
}

// Reads a flag that CarriedBadgesUpdate derives from the slots, so it can lag behind a changed
// slot until that has run. A number without a badge counts as not equipped.
bool BadgesMenu::IsEquipped(int badgeNumber) const {
    const Badge* badge = BadgeOfNumber(badgeNumber);
    return badge && badge->equipped;
}

void BadgesMenu::Start() {
    // Binding must come before the refresh: with no slot bound yet, the refresh would clear every
    // equipped flag and store 0 for each badge.
    BadgesMenuStart();
    BadgesMenuUpdate();
    BadgesContributionUpdate();
}

void BadgesMenu::BadgesMenuStart() {
    selectedBadgeSlot = 0;
    for (BadgeSlot* slot : badgeSlot) BadgesMenuStartAux(slot);
}

// A number outside 1..12 binds nothing and stays as stored until the slot is tapped.
void BadgesMenu::BadgesMenuStartAux(BadgeSlot* slot) {
    REQUIRE_REF(slot);
    slot->badge = slot->badgeNumber >= 1 && slot->badgeNumber <= badge_number::count
                      ? BadgeOfNumber(slot->badgeNumber)
                      : nullptr;
}

// Redraws from the current state and can be repeated freely, so code that changes a slot or the
// selection calls it afterwards instead of updating single pictures.
void BadgesMenu::BadgesMenuUpdate() {
    for (BadgeSlot* slot : badgeSlot) {
        // A missing slot ends the refresh here, before any equipped flag is cleared or stored.
        REQUIRE_REF(slot);
        slot->BadgeSlotUpdate();
    }
    PauseMenuBadgeSlotsUpdate();
    for (int n = 1; n <= badge_number::count; ++n) {
        // A missing badge has been reported by BadgeOfNumber.
        if (Badge* badge = BadgeOfNumber(n)) badge->BadgeUpdate();
    }
    for (int n = 1; n <= kBadgeSlotCount; ++n) {
        // At most one indicator shows, and none while selectedBadgeSlot is 0.
        Show(badgeSlotIndicator[static_cast<std::size_t>(n - 1)], selectedBadgeSlot == n);
    }
    // Has to run before the next line, which reads the equipped flag it recomputes.
    CarriedBadgesUpdate();
    Show(shieldOfDeflectionBar, IsEquipped(badge_number::shieldOfDeflection));
}

void BadgesMenu::PauseMenuBadgeSlotsUpdate() {
    for (std::size_t i = 0; i < badgeSlot.size(); ++i) {
        // This first loop also checks every slot and its copy. The two loops after it use the
        // pointers unchecked, so the checks must stay ahead of them.
        REQUIRE_REF(badgeSlot[i]);
        REQUIRE_REF(pauseMenuBadgeSlot[i]);
        pauseMenuBadgeSlot[i]->unlocked = badgeSlot[i]->unlocked;
    }
    for (std::size_t i = 0; i < badgeSlot.size(); ++i) {
        // The number is enough: BadgeSlotUpdate picks the picture from badgeNumber and unlocked
        // and does not look at the badge pointer.
        pauseMenuBadgeSlot[i]->badgeNumber = badgeSlot[i]->badgeNumber;
    }
    for (BadgeSlot* copy : pauseMenuBadgeSlot) copy->BadgeSlotUpdate();
}

void BadgesMenu::CarriedBadgesUpdate() {
    for (int n = 1; n <= badge_number::count; ++n) {
        if (Badge* badge = BadgeOfNumber(n)) badge->equipped = false;
    }
    for (int n = 1; n <= badge_number::count; ++n) CarriedBadgeCheck(BadgeOfNumber(n));
    engine::PreferenceStore& store = GetScene().Store();
    const engine::PreferenceStore::Batch batch(store);
    for (const badge_balance::BadgeDefinition& row : badge_balance::kBadges) {
        store.SetInt(KeyOf(row.equippedKey), IsEquipped(row.number) ? 1 : 0);
    }
}

void BadgesMenu::CarriedBadgeCheck(Badge* badge) {
    // An empty slot's badge is null too, so without this check a null badge would match it and the
    // flag would be written through a null pointer.
    if (!badge) return;
    for (const BadgeSlot* slot : badgeSlot) {
        REQUIRE_REF(slot);
        // Compares the bound objects, not the numbers, so a slot whose number binds nothing makes
        // no badge count as carried.
        if (slot->badge == badge) badge->equipped = true;
    }
}

void BadgesMenu::BadgesContributionUpdate() {
    for (int n = 1; n <= badge_number::count; ++n) LevelContributionOf(n);
}

void BadgesMenu::SlotTap(int slotNumber) {
    BadgeSlot* slot = SlotOfNumber(slotNumber);
    if (!slot) return;
    if (!slot->unlocked) {
        selectedBadgeSlot = 0;
        Show(badgeSlotUnlockMenu[static_cast<std::size_t>(slotNumber - 1)], true);
    } else if (slot->badgeNumber != badge_number::none) {
        if (slot->badge) slot->badge->equipped = false;
        slot->badgeNumber = badge_number::none;
        slot->badge = nullptr;
        GetScene().Store().SetInt(SelectedBadgeKey(slotNumber), badge_number::none);
    } else {
        selectedBadgeSlot = slotNumber;
    }
    BadgesMenuUpdate();
}

void BadgesMenu::BadgeTap(int badgeNumber) {
    // Comes first because it brings fullyUpgraded and the panel texts up to date, and
    // BadgeSelection uses that flag to show or hide the upgrade button.
    LevelContributionOf(badgeNumber);
    BadgeSelection(BadgeOfNumber(badgeNumber));
}

void BadgesMenu::BadgeSelection(Badge* badge) {
    REQUIRE_REF(badge);
    if (selectedBadgeSlot != 0) {
        BadgeSlot* slot = SlotOfNumber(selectedBadgeSlot);
        if (slot && badge->level >= 1 && !badge->equipped) {
            slot->badge = badge;
            slot->badgeNumber = badge->badgeNumber;
            GetScene().Store().SetInt(SelectedBadgeKey(selectedBadgeSlot), badge->badgeNumber);
            REQUIRE_REF(badgeEquip);
            badgeEquip->Play();
        }
        selectedBadgeSlot = 0;
    } else {
        Show(badge->upgradeButton, !badge->fullyUpgraded);
        Show(badge->upgradeMenu, true);
    }
    BadgesMenuUpdate();
}

void BadgesMenu::BuySlot(int slotNumber) {
    if (slotNumber < 1 || slotNumber > static_cast<int>(kBadgeSlotPrice.size())) return;
    BadgeSlot* slot = SlotOfNumber(slotNumber);
    if (!slot) return;
    const int price = kBadgeSlotPrice[static_cast<std::size_t>(slotNumber - 1)];
    REQUIRE_REF(currencyManager);
    if (currencyManager->crystal < price) {
        REQUIRE_REF(uiManager);
        uiManager->OpenNotEnoughtCrystalMenu(price);
        return;
    }
    {
        const engine::PreferenceStore::Batch batch(GetScene().Store());
        currencyManager->Change(Currency::crystal, -price);
        slot->unlocked = true;
        GetScene().Store().SetInt(BadgeSlotUnlockedKey(slotNumber), 1);
    }
    CloseUpgradeMenus();
    REQUIRE_REF(levelUpSound);
    levelUpSound->Play();
}

void BadgesMenu::UnlockBadgeSlot4() {
    BadgeSlot* slot = SlotOfNumber(4);
    if (!slot) return;
    slot->unlocked = true;
    GetScene().Store().SetInt(BadgeSlotUnlockedKey(4), 1);
}

// The badge taken out does not come back with character 6: the refresh clears its flag.
void BadgesMenu::LockBadgeSlot4() {
    BadgeSlot* slot = SlotOfNumber(4);
    if (!slot) return;
    {
        engine::PreferenceStore& store = GetScene().Store();
        const engine::PreferenceStore::Batch batch(store);
        slot->unlocked = false;
        store.SetInt(BadgeSlotUnlockedKey(4), 0);
        slot->badgeNumber = badge_number::none;
        slot->badge = nullptr;
        store.SetInt(SelectedBadgeKey(4), badge_number::none);
    }
    BadgesMenuUpdate();
}

void BadgesMenu::CloseUpgradeMenus() {
    for (engine::SceneObject* menu : badgeSlotUnlockMenu) Show(menu, false);
    for (engine::SceneObject* menu : upgradeMenu) Show(menu, false);
    // BuySlot relies on this refresh and makes none of its own.
    BadgesMenuUpdate();
}

// BuyBadgeLevel calls this after a paid level, so levels and slots share one sound.
void BadgesMenu::PlayUpgradeSound() {
    REQUIRE_REF(levelUpSound);
    levelUpSound->Play();
}

}  // namespace game

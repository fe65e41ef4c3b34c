/*
 * Runs the badge screen: which slots are open, which badge each one carries, and what a tap on
 * either does. A slot keeps a badge number, which is what gets stored, and a pointer bound from
 * it; code that fills or empties a slot sets both. BadgesMenuUpdate then works out everything that
 * follows from the slots: pictures, pause menu copies, equipped flags and their stored values.
 * selectedBadgeSlot links two taps, as an empty slot tapped first receives the badge tapped next.
 */
#include "game/badges/badges_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/badges/amulet_of_true_sight.h"
#include "game/badges/badge.h"
#include "game/badges/badge_slot.h"
#include "game/badges/boots_of_warrior.h"
#include "game/badges/healer_dust_of_blink.h"
#include "game/badges/orb_of_blink.h"
#include "game/badges/orb_of_health.h"
#include "game/badges/orb_of_jump.h"
#include "game/badges/shield_of_deflection.h"
#include "game/badges/shield_of_evasion.h"
#include "game/badges/shield_of_reduction.h"
#include "game/badges/stone_of_life_1.h"
#include "game/badges/stone_of_life_2.h"
#include "game/badges/stone_of_life_3.h"
#include "game/progression/save_manager.h"
#include "game/shell/currency_manager.h"
#include "game/shell/ui_manager.h"
#include "game/widgets.h"

namespace game {

namespace {
// A template because the badge components are separate types, each read through a member named
// badge. The component is checked before that member is read.
template <class T>
Badge* BadgeOf(const T* component) {
    REQUIRE_REF_OR(component, nullptr);
    REQUIRE_REF_OR(component->badge, nullptr);
    return component->badge;
}
}  // namespace

// Goes from the number to the component and from there to its badge. The result is null for 0, for
// a number above 12 and for a missing reference, so callers have to check it.
Badge* BadgesMenu::BadgeOfNumber(int badgeNumber) const {
    // clang-format off
    switch (badgeNumber) {
        case badge_number::orbOfJump: return BadgeOf(orbOfJump);
        case badge_number::orbOfBlink: return BadgeOf(orbOfBlink);
        case badge_number::orbOfHealth: return BadgeOf(orbOfHealth);
        case badge_number::bootsOfWarrior: return BadgeOf(bootsOfWarrior);
        case badge_number::amuletOfTrueSight: return BadgeOf(amuletOfTrueSight);
        case badge_number::shieldOfDeflection: return BadgeOf(shieldOfDeflection);
        case badge_number::shieldOfEvasion: return BadgeOf(shieldOfEvasion);
        case badge_number::shieldOfReduction: return BadgeOf(shieldOfReduction);
        case badge_number::healerDustOfBlink: return BadgeOf(healerDustOfBlink);
        case badge_number::stoneOfLife1: return BadgeOf(stoneOfLife1);
        case badge_number::stoneOfLife2: return BadgeOf(stoneOfLife2);
        case badge_number::stoneOfLife3: return BadgeOf(stoneOfLife3);
        default: return nullptr;
    }
    // clang-format on
}

// Has the badge's own component work out its values and panel again. A missing component ends this
// call only, so the loop in BadgesContributionUpdate still reaches the other badges.
void BadgesMenu::LevelContributionOf(int badgeNumber) {
    // clang-format off
    switch (badgeNumber) {
        case badge_number::orbOfJump: REQUIRE_REF(orbOfJump); orbOfJump->OrbOfJumpLevelContribution(); break;
        case badge_number::orbOfBlink: REQUIRE_REF(orbOfBlink); orbOfBlink->OrbOfBlinkLevelContribution(); break;
        case badge_number::orbOfHealth: REQUIRE_REF(orbOfHealth); orbOfHealth->OrbOfHealthLevelContribution(); break;
        case badge_number::bootsOfWarrior: REQUIRE_REF(bootsOfWarrior); bootsOfWarrior->BootsOfWarriorLevelContribution(); break;
        case badge_number::amuletOfTrueSight: REQUIRE_REF(amuletOfTrueSight); amuletOfTrueSight->AmuletOfTrueSightLevelContribution(); break;
        case badge_number::shieldOfDeflection: REQUIRE_REF(shieldOfDeflection); shieldOfDeflection->ShieldOfDeflectionLevelContribution(); break;
        case badge_number::shieldOfEvasion: REQUIRE_REF(shieldOfEvasion); shieldOfEvasion->ShieldOfEvasionLevelContribution(); break;
        case badge_number::shieldOfReduction: REQUIRE_REF(shieldOfReduction); shieldOfReduction->ShieldOfReductionLevelContribution(); break;
        case badge_number::healerDustOfBlink: REQUIRE_REF(healerDustOfBlink); healerDustOfBlink->HealerDustOfBlinkLevelContribution(); break;
        case badge_number::stoneOfLife1: REQUIRE_REF(stoneOfLife1); stoneOfLife1->StoneOfLife1LevelContribution(); break;
        case badge_number::stoneOfLife2: REQUIRE_REF(stoneOfLife2); stoneOfLife2->StoneOfLife2LevelContribution(); break;
        case badge_number::stoneOfLife3: REQUIRE_REF(stoneOfLife3); stoneOfLife3->StoneOfLife3LevelContribution(); break;
        default: break;
    }
    // clang-format on
}

// Slots count from 1 in taps and in the store but from 0 in the array, so slot 4 is badgeSlot[3].
// A selectedBadgeSlot of 0, meaning no selection, gives null here.
BadgeSlot* BadgesMenu::SlotOfNumber(int slot) const {
    if (slot < 1 || slot > kBadgeSlotCount) return nullptr;
    BadgeSlot* found = badgeSlot[static_cast<std::size_t>(slot - 1)];
    REQUIRE_REF_OR(found, nullptr);
    return found;
}

void BadgesMenu::VisitReferences(engine::References& refs) {
    refs.Required("saveManager", saveManager)
        .Required("currencyManager", currencyManager)
        .Required("uIManager", uIManager)
        .Required("levelUpSound", levelUpSound)
        .Required("upgradeMenu", upgradeMenu)
        .Required("badgeSlotUnlockMenu", badgeSlotUnlockMenu)
        .Required("badgeSlot", badgeSlot)
        .Required("pauseMenuBadgeSlot", pauseMenuBadgeSlot)
        .Required("orbOfJump", orbOfJump)
        .Required("orbOfBlink", orbOfBlink)
        .Required("orbOfHealth", orbOfHealth)
        .Required("bootsOfWarrior", bootsOfWarrior)
        .Required("amuletOfTrueSight", amuletOfTrueSight)
        .Required("shieldOfDeflection", shieldOfDeflection)
        .Required("shieldOfEvasion", shieldOfEvasion)
        .Required("shieldOfReduction", shieldOfReduction)
        .Required("healerDustOfBlink", healerDustOfBlink)
        .Required("stoneOfLife1", stoneOfLife1)
        .Required("stoneOfLife2", stoneOfLife2)
        .Required("stoneOfLife3", stoneOfLife3)
        .Required("badgeSlotIndicator", badgeSlotIndicator)
        .Required("shieldOfDeflectionBar", shieldOfDeflectionBar)
        .Required("badgeEquip", badgeEquip);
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

// Clears all flags and then sets those of the badges found in a slot, so a badge taken out loses
// its flag without any code of its own.
void BadgesMenu::CarriedBadgesUpdate() {
    for (int n = 1; n <= badge_number::count; ++n) {
        if (Badge* badge = BadgeOfNumber(n)) badge->equipped = false;
    }
    for (int n = 1; n <= badge_number::count; ++n) CarriedBadgeCheck(BadgeOfNumber(n));
    engine::PreferenceStore& store = GetScene().Store();
    // Groups the twelve writes, so the stored flags belong to the same refresh.
    const engine::PreferenceStore::Batch batch(store);
    for (int n = 1; n <= badge_number::count; ++n) {
        store.SetInt(SaveManager::badgeEquipped(n), IsEquipped(n) ? 1 : 0);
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

// A locked slot opens its unlock menu, a filled one is emptied and an empty one is selected.
// Changing a badge therefore takes two taps on the slot, one to empty it and one to select it,
// before the new badge is tapped.
void BadgesMenu::SlotTap(int slotNumber) {
    BadgeSlot* slot = SlotOfNumber(slotNumber);
    if (!slot) return;
    if (!slot->unlocked) {
        // Drops an earlier selection, so the next badge tap does not fill a slot chosen before
        // this menu opened.
        selectedBadgeSlot = 0;
        Show(badgeSlotUnlockMenu[static_cast<std::size_t>(slotNumber - 1)], true);
    } else if (slot->badgeNumber != badge_number::none) {
        // The branch goes by the number, not the pointer: a stored 13 binds no badge but can still
        // be tapped away, hence the check.
        if (slot->badge) slot->badge->equipped = false;
        slot->badgeNumber = badge_number::none;
        slot->badge = nullptr;
        GetScene().Store().SetInt(SaveManager::selectedBadge(slotNumber), badge_number::none);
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

// These handlers differ only in the number they pass. A further badge would also need a case in
// BadgeOfNumber and LevelContributionOf, and a higher badge_number::count, which bounds the loops
// here.
void BadgesMenu::OrbOfJumpButton() { BadgeTap(badge_number::orbOfJump); }
void BadgesMenu::OrbOfBlinkButton() { BadgeTap(badge_number::orbOfBlink); }
void BadgesMenu::OrbOfHealthButton() { BadgeTap(badge_number::orbOfHealth); }
void BadgesMenu::BootsOfWarriorButton() { BadgeTap(badge_number::bootsOfWarrior); }
void BadgesMenu::AmuletOfTrueSightButton() { BadgeTap(badge_number::amuletOfTrueSight); }
void BadgesMenu::ShieldOfDeflectionButton() { BadgeTap(badge_number::shieldOfDeflection); }
void BadgesMenu::ShieldOfEvasionButton() { BadgeTap(badge_number::shieldOfEvasion); }
void BadgesMenu::ShieldOfReductionButton() { BadgeTap(badge_number::shieldOfReduction); }
void BadgesMenu::HealerDustOfBlinkButton() { BadgeTap(badge_number::healerDustOfBlink); }
void BadgesMenu::StoneOfLife1Button() { BadgeTap(badge_number::stoneOfLife1); }
void BadgesMenu::StoneOfLife2Button() { BadgeTap(badge_number::stoneOfLife2); }
void BadgesMenu::StoneOfLife3Button() { BadgeTap(badge_number::stoneOfLife3); }

// The same tap has two meanings: with a slot selected it tries to equip the badge, otherwise it
// opens the badge's upgrade menu.
void BadgesMenu::BadgeSelection(Badge* badge) {
    REQUIRE_REF(badge);
    if (selectedBadgeSlot != 0) {
        BadgeSlot* slot = SlotOfNumber(selectedBadgeSlot);
        // The badge must be bought and not carried already, which keeps one badge from filling two
        // slots.
        if (slot && badge->level >= 1 && !badge->equipped) {
            slot->badge = badge;
            slot->badgeNumber = badge->badgeNumber;
            // The number is what BadgesMenuStartAux binds from, so storing it is enough to find
            // the badge again.
            GetScene().Store().SetInt(SaveManager::selectedBadge(selectedBadgeSlot),
                                      badge->badgeNumber);
            REQUIRE_REF(badgeEquip);
            badgeEquip->Play();
        }
        // Cleared even when the badge was refused, so tapping a badge that is not bought ends the
        // selection and a second tap opens its upgrade menu.
        selectedBadgeSlot = 0;
    } else {
        Show(badge->upgradeButton, !badge->fullyUpgraded);
        Show(badge->upgradeMenu, true);
    }
    BadgesMenuUpdate();
}

void BadgesMenu::BuySlot(int slotNumber) {
    // The price table sets the limit here, not the number of slots: a slot without an entry in it
    // cannot be bought.
    if (slotNumber < 1 || slotNumber > static_cast<int>(kBadgeSlotPrice.size())) return;
    BadgeSlot* slot = SlotOfNumber(slotNumber);
    if (!slot) return;
    const int price = kBadgeSlotPrice[static_cast<std::size_t>(slotNumber - 1)];
    REQUIRE_REF(currencyManager);
    // Having exactly the price is enough. With less, the menu names the full price, not the
    // missing part, and nothing is changed.
    if (currencyManager->crystal < price) {
        REQUIRE_REF(uIManager);
        SetText(uIManager->notEnoughCrystalMenuAmountText, engine::FormatNumber(price));
        uIManager->OpenNotEnoughtCrystalMenu();
        return;
    }
    {
        // Payment and unlocking are stored as one change, and the block closes the batch before
        // the menus are redrawn.
        const engine::PreferenceStore::Batch batch(GetScene().Store());
        currencyManager->Change(Currency::crystal, -price);
        slot->unlocked = true;
        GetScene().Store().SetInt(SaveManager::badgeSlotUnlocked(slotNumber), 1);
    }
    // Also refreshes the screen, which removes the slot's lock picture, so unlocked has to be set
    // by now.
    CloseUpgradeMenus();
    REQUIRE_REF(levelUpSound);
    levelUpSound->Play();
}

// Opens the slot without a price and leaves the screen alone; the pictures follow at the next
// BadgesMenuUpdate.
void BadgesMenu::UnlockBadgeSlot4() {
    BadgeSlot* slot = SlotOfNumber(4);
    if (!slot) return;
    slot->unlocked = true;
    GetScene().Store().SetInt(SaveManager::badgeSlotUnlocked(4), 1);
}

// The badge taken out does not come back with character 6: the refresh clears its flag.
void BadgesMenu::LockBadgeSlot4() {
    BadgeSlot* slot = SlotOfNumber(4);
    if (!slot) return;
    {
        engine::PreferenceStore& store = GetScene().Store();
        // Locking and emptying are stored together, so the store is not left with a locked slot
        // that still names a badge.
        const engine::PreferenceStore::Batch batch(store);
        slot->unlocked = false;
        store.SetInt(SaveManager::badgeSlotUnlocked(4), 0);
        slot->badgeNumber = badge_number::none;
        slot->badge = nullptr;
        store.SetInt(SaveManager::selectedBadge(4), badge_number::none);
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

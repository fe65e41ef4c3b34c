#include "game/progression/save_manager.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_text.h"
#include "game/audio/audio_manager.h"
#include "game/badges/badge.h"
#include "game/badges/badge_slot.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/ports/screens.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/story_menu.h"
#include "game/widgets.h"

namespace game {

std::string_view SaveManager::characterUnlocked(int character) {
    return NumberedKey(SaveKey::character1Unlocked, kCharacterCount, character);
}
std::string_view SaveManager::characterExp(int character) {
    return NumberedKey(SaveKey::character1Exp, kCharacterCount, character);
}
std::string_view SaveManager::characterExpLevel(int character) {
    return NumberedKey(SaveKey::character1ExpLevel, kCharacterCount, character);
}
std::string_view SaveManager::characterUpgradedLevel(int character) {
    return NumberedKey(SaveKey::character1UpgradedLevel, kCharacterCount, character);
}
std::string_view SaveManager::characterLevelUpToken(int character) {
    return NumberedKey(SaveKey::character1LevelUpToken, kCharacterCount, character);
}
std::string_view SaveManager::badgeSlotUnlocked(int slot) { return BadgeSlotUnlockedKey(slot); }
std::string_view SaveManager::badgeLevel(int badgeNumber) {
    return NumberedKey(SaveKey::orbOfJumpLevel, badge_number::count, badgeNumber);
}
std::string_view SaveManager::badgeEquipped(int badgeNumber) {
    return NumberedKey(SaveKey::orbOfJumpEquipped, badge_number::count, badgeNumber);
}
std::string_view SaveManager::selectedBadge(int slot) { return SelectedBadgeKey(slot); }
std::string_view SaveManager::bookTaken(int book) {
    return NumberedKey(SaveKey::book1Taken, kBookFlagCount, book);
}

bool SaveManager::ReadFlag(std::string_view key, bool def) const {
    // The default passes through the same comparison as a stored value. Any stored number other
    // than 1, such as 2 or −1, reads as false even when the default is true.
    return GetScene().Store().GetInt(key, def ? 1 : 0) == 1;
}

void SaveManager::EarlyStart() { LoadAll(); }

// The order matters: choosing the stored character changes what the badge load finds.
void SaveManager::LoadAll() {
    Load_Currencies();
    Load_HighScore();
    Load_AudioManager();
    // Loaded before the character choice, so the choice handler runs when the stored levels and
    // unlock flags are already in place.
    Load_CharacterStats();
    Load_CharacterMenu();
    Load_BadgesMenu();
    Load_StoryMenu();
}

void SaveManager::Load_Currencies() {
    REQUIRE_REF(currencyManager);
    const auto& store = GetScene().Store();
    currencyManager->energy = store.GetInt(currency_energy, CurrencyManager::kFirstStartEnergy);
    currencyManager->coins = store.GetInt(currency_coin, CurrencyManager::kFirstStartCoins);
    currencyManager->crystal = store.GetInt(currency_crystal, CurrencyManager::kFirstStartCrystal);
    currencyManager->book = store.GetInt(currency_book, CurrencyManager::kFirstStartBook);
}

void SaveManager::Load_HighScore() {
    const int score = GetScene().Store().GetInt(highScore, 0);
    REQUIRE_REF(uiManager);
    uiManager->SetHighScore(score);
}

void SaveManager::Load_AudioManager() {
    REQUIRE_REF(audioManager);
    const auto& store = GetScene().Store();
    // A volume that was never stored loads as 5; a stored one is taken without a range check here.
    audioManager->musicVolume = store.GetInt(musicVolume, 5);
    audioManager->masterVolume = store.GetInt(masterVolume, 5);
}

void SaveManager::Load_CharacterStats() {
    REQUIRE_REF(characterStats);
    const auto& store = GetScene().Store();
    CharacterStats& stats = *characterStats;
    for (int n = 1; n <= kCharacterCount; ++n) {
        // Only character 1 defaults to unlocked, so an empty store still leaves one playable
        // character.
        stats.characterUnlocked[n - 1] = ReadFlag(characterUnlocked(n), n == 1);
    }
    for (int n = 1; n <= kCharacterCount; ++n) {
        stats.characterExp[n - 1] = store.GetInt(characterExp(n), 0);
    }
    for (int n = 1; n <= kCharacterCount; ++n) {
        // The default is 1 and not 0 because the level-up check ignores levels below 1, and a new
        // character would never leave level 0.
        stats.characterExpLevel[n - 1] = store.GetInt(characterExpLevel(n), 1);
    }
    for (int n = 1; n <= kCharacterCount; ++n) {
        stats.characterUpgradedLevel[n - 1] = store.GetInt(characterUpgradedLevel(n), 1);
    }
    for (int n = 1; n <= kCharacterCount; ++n) {
        stats.characterLevelUpToken[n - 1] = store.GetInt(characterLevelUpToken(n), 0);
    }
    // Fills the requirement and stat tables without touching the values just loaded, so they are
    // ready for the character choice that follows even if the stats component has not started yet.
    stats.InitialUpdate();
}

// The stored number is taken as it is; the choice handler then reads any number outside 1..6
// (a "Selected Character" of 9 or 0) as character 1, which also writes 1 back.
void SaveManager::Load_CharacterMenu() {
    REQUIRE_REF(characterMenu);
    characterMenu->selectedCharacter = GetScene().Store().GetInt(selectedCharacter, 1);
    characterMenu->ChooseCharacter(characterMenu->selectedCharacter);
}

// A level outside a badge's table, or a slot's badge number outside 1..12, is kept as stored:
// the badge components guard their own lookups and the rebind binds no badge to such a slot.
void SaveManager::Load_BadgesMenu() {
    REQUIRE_REF(badgesMenu);
    const auto& store = GetScene().Store();
    for (int n = 1; n <= kBadgeSlotCount; ++n) {
        BadgeSlot* slot = badgesMenu->SlotOfNumber(n);
        // A missing slot is skipped and the loop goes on, so one gap does not stop the others from
        // loading; the badge loops below do the same.
        if (slot) slot->unlocked = ReadFlag(badgeSlotUnlocked(n), false);
    }
    for (int n = 1; n <= badge_number::count; ++n) {
        Badge* badge = badgesMenu->BadgeOfNumber(n);
        if (badge) badge->level = store.GetInt(badgeLevel(n), 0);
    }
    for (int n = 1; n <= badge_number::count; ++n) {
        Badge* badge = badgesMenu->BadgeOfNumber(n);
        if (badge) badge->equipped = ReadFlag(badgeEquipped(n), false);
    }
    for (int n = 1; n <= kBadgeSlotCount; ++n) {
        BadgeSlot* slot = badgesMenu->SlotOfNumber(n);
        if (slot) slot->badgeNumber = store.GetInt(selectedBadge(n), badge_number::none);
    }
    // These three calls come last so that they work on a full set of loaded levels, flags and slot
    // numbers, not a mix of old and new ones.
    badgesMenu->BadgesMenuStart();
    badgesMenu->BadgesMenuUpdate();
    badgesMenu->BadgesContributionUpdate();
}

void SaveManager::Load_StoryMenu() {
    REQUIRE_REF(storyMenu);
    const auto& store = GetScene().Store();
    storyMenu->maxFragmentNumber = store.GetInt(maxFragmentNumber, 0);
    // With nothing stored the active fragment is 1 while the maximum is 0, so code using both must
    // allow the active number to be above the maximum.
    storyMenu->activeFragmentNumber = store.GetInt(activeFragmentNumber, 1);
    for (int n = 1; n <= kBookFlagCount; ++n) {
        storyMenu->bookTaken[static_cast<std::size_t>(n - 1)] = ReadFlag(bookTaken(n), false);
    }
}

// Reloading at once matters because the components still hold the old values after the wipe, and a
// later save such as SaveStats would write them back.
void SaveManager::DeletePrefs() {
    GetScene().Store().DeleteAll();
    LoadAll();
}

// Changes only the amounts in memory; nothing is stored here, so a later LoadAll replaces them
// with the stored amounts. PoorMode works the same way.
void SaveManager::WealthMode() {
    REQUIRE_REF(currencyManager);
    currencyManager->energy = kWealthEnergy;
    currencyManager->coins = kWealthCoins;
    currencyManager->crystal = kWealthCrystal;
    currencyManager->book = kWealthBook;
}

void SaveManager::PoorMode() {
    REQUIRE_REF(currencyManager);
    currencyManager->energy = 0;
    currencyManager->coins = 0;
    currencyManager->crystal = 0;
    currencyManager->book = 0;
}

}  // namespace game

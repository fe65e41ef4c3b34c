#pragma once
// The names of every persisted value, and the start-up load that fills the components from the
// preference store.
//
// Each key has one index in SaveKey, in the order of the save manager's fields; kSaveKeys holds
// the key strings in that order and is the only place they are spelled. A component writes a key
// the moment it changes the value: GetScene().Store().SetInt(saveManager->currency_energy, v).
// The numbered keys (one per character, slot, badge or book) are reached by number through the
// accessors below, which return an empty key for a number out of range; callers check the
// number first and never write an empty key.
//
// The key fields are valid from construction, so a component whose early start runs before the
// save manager's can already use them; the early start assigns them again and runs LoadAll.
// The loads skip whatever component is not wired, and write nothing themselves: the only
// writes of a load are those of the character choice and the badge refresh it runs.
//
// Stored values are taken as they are, however unusual (a negative balance, exp level 0 or 99):
// only where a value picks a table entry is it guarded, at the lookup, and wherever one meets
// arithmetic the arithmetic saturates (engine/core/saturating.h) or stays within a range.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

class CurrencyManager;
class CharacterMenu;
class CharacterStats;
class BadgesMenu;
class AudioManager;
class PlayerStats;
class UIManager;
class StoryMenu;
class AchievementsMenu;

enum class SaveKey : int {
    currency_energy,
    currency_coin,
    currency_crystal,
    currency_book,
    highScore,
    musicVolume,
    masterVolume,
    character1Unlocked,  // … character6Unlocked
    selectedCharacter = character1Unlocked + 6,
    character1Exp,  // … character6Exp
    character1ExpLevel = character1Exp + 6,
    character1UpgradedLevel = character1ExpLevel + 6,
    character1LevelUpToken = character1UpgradedLevel + 6,
    badgeSlot1Unlocked = character1LevelUpToken + 6,  // … badgeSlot4Unlocked
    orbOfJumpLevel = badgeSlot1Unlocked + 4,          // the twelve level keys in badge order
    orbOfBlinkLevel,
    orbOfHealthLevel,
    bootsOfWarriorLevel,
    amuletOfTrueSightLevel,
    shieldOfDeflectionLevel,
    shieldOfEvasionLevel,
    shieldOfReductionLevel,
    healerDustOfBlinkLevel,
    stoneOfLifeHealthLevel,
    stoneOfLifeJumpLevel,
    stoneOfLifeBlinkLevel,
    orbOfJumpEquipped,  // the twelve equipped keys in badge order
    orbOfBlinkEquipped,
    orbOfHealthEquipped,
    bootsOfWarriorEquipped,
    amuletOfTrueSightEquipped,
    shieldOfDeflectionEquipped,
    shieldOfEvasionEquipped,
    shieldOfReductionEquipped,
    healerDustOfBlinkEquipped,
    stoneOfLifeHealthEquipped,
    stoneOfLifeJumpEquipped,
    stoneOfLifeBlinkEquipped,
    selectedBadge1,  // … selectedBadge4
    maxFragmentNumber = selectedBadge1 + 4,
    activeFragmentNumber,
    book1Taken,  // … book10Taken
    Count = book1Taken + 10,
};

inline constexpr std::size_t kSaveKeyCount = static_cast<std::size_t>(SaveKey::Count);

inline constexpr std::array<std::string_view, kSaveKeyCount> kSaveKeys = {
    "Currency Energy",
    "Currency Coin",
    "Currency Crystal",
    "Currency Book",
    "High Score",
    "Music Volume",
    "Master Volume",
    "Character 1 Unlocked",
    "Character 2 Unlocked",
    "Character 3 Unlocked",
    "Character 4 Unlocked",
    "Character 5 Unlocked",
    "Character 6 Unlocked",
    "Selected Character",
    "Character 1 Exp",
    "Character 2 Exp",
    "Character 3 Exp",
    "Character 4 Exp",
    "Character 5 Exp",
    "Character 6 Exp",
    "Character 1 Exp Level",
    "Character 2 Exp Level",
    "Character 3 Exp Level",
    "Character 4 Exp Level",
    "Character 5 Exp Level",
    "Character 6 Exp Level",
    "Character 1 Upgraded Level",
    "Character 2 Upgraded Level",
    "Character 3 Upgraded Level",
    "Character 4 Upgraded Level",
    "Character 5 Upgraded Level",
    "Character 6 Upgraded Level",
    "Character 1 Level Up Token",
    "Character 2 Level Up Token",
    "Character 3 Level Up Token",
    "Character 4 Level Up Token",
    "Character 5 Level Up Token",
    "Character 6 Level Up Token",
    "Badge Slot 1 Unlocked",
    "Badge Slot 2 Unlocked",
    "Badge Slot 3 Unlocked",
    "Badge Slot 4 Unlocked",
    "Orb of Jump Level",
    "Orb of Blink Level",
    "Orb of Health Level",
    "Boots of Warrior Level",
    "Amulet of True Sight Level",
    "Shield of Deflection Level",
    "Shield of Evasion Level",
    "Shield of Reduction Level",
    "Healer Dust of Blink Level",
    "Stone of Life (Health) Level",
    "Stone of Life (Jump) Level",
    "Stone of Life (Blink) Level",
    "Orb of Jump Equipped",
    "Orb of Blink Equipped",
    "Orb of Health Equipped",
    "Boots of Warrior Equipped",
    "Amulet of True Sight Equipped",
    "Shield of Deflection Equipped",
    "Shield of Evasion Equipped",
    "Shield of Reduction Equipped",
    "Healer Dust of Blink Equipped",
    "Stone of Life Health Equipped",
    "Stone of Life Jump Equipped",
    "Stone of Life Blink Equipped",
    "Selected Badge 1",
    "Selected Badge 2",
    "Selected Badge 3",
    "Selected Badge 4",
    "Max Fragment Number",
    "Active Fragment Number",
    "Book 1 Taken",
    "Book 2 Taken",
    "Book 3 Taken",
    "Book 4 Taken",
    "Book 5 Taken",
    "Book 6 Taken",
    "Book 7 Taken",
    "Book 8 Taken",
    "Book 9 Taken",
    "Book 10 Taken",
};

class SaveManager : public engine::Component {
public:
    SaveManager();

    // Scene references: the components the load fills.
    CurrencyManager* currencyManager = nullptr;
    AchievementsMenu* achievementsMenu = nullptr;
    CharacterMenu* characterMenu = nullptr;
    CharacterStats* characterStats = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    AudioManager* audioManager = nullptr;
    PlayerStats* playerStats = nullptr;
    UIManager* uiManager = nullptr;
    StoryMenu* storyMenu = nullptr;

    // Every key string, indexed by SaveKey.
    std::array<std::string, kSaveKeyCount> keys;

    const std::string& Key(SaveKey key) const { return keys[static_cast<std::size_t>(key)]; }

    // The single keys, by their field names.
    const std::string& currency_energy = Key(SaveKey::currency_energy);
    const std::string& currency_coin = Key(SaveKey::currency_coin);
    const std::string& currency_crystal = Key(SaveKey::currency_crystal);
    const std::string& currency_book = Key(SaveKey::currency_book);
    const std::string& highScore = Key(SaveKey::highScore);
    const std::string& musicVolume = Key(SaveKey::musicVolume);
    const std::string& masterVolume = Key(SaveKey::masterVolume);
    const std::string& selectedCharacter = Key(SaveKey::selectedCharacter);
    const std::string& orbOfJumpLevel = Key(SaveKey::orbOfJumpLevel);
    const std::string& orbOfBlinkLevel = Key(SaveKey::orbOfBlinkLevel);
    const std::string& orbOfHealthLevel = Key(SaveKey::orbOfHealthLevel);
    const std::string& bootsOfWarriorLevel = Key(SaveKey::bootsOfWarriorLevel);
    const std::string& amuletOfTrueSightLevel = Key(SaveKey::amuletOfTrueSightLevel);
    const std::string& shieldOfDeflectionLevel = Key(SaveKey::shieldOfDeflectionLevel);
    const std::string& shieldOfEvasionLevel = Key(SaveKey::shieldOfEvasionLevel);
    const std::string& shieldOfReductionLevel = Key(SaveKey::shieldOfReductionLevel);
    const std::string& healerDustOfBlinkLevel = Key(SaveKey::healerDustOfBlinkLevel);
    const std::string& stoneOfLifeHealthLevel = Key(SaveKey::stoneOfLifeHealthLevel);
    const std::string& stoneOfLifeJumpLevel = Key(SaveKey::stoneOfLifeJumpLevel);
    const std::string& stoneOfLifeBlinkLevel = Key(SaveKey::stoneOfLifeBlinkLevel);
    const std::string& orbOfJumpEquipped = Key(SaveKey::orbOfJumpEquipped);
    const std::string& orbOfBlinkEquipped = Key(SaveKey::orbOfBlinkEquipped);
    const std::string& orbOfHealthEquipped = Key(SaveKey::orbOfHealthEquipped);
    const std::string& bootsOfWarriorEquipped = Key(SaveKey::bootsOfWarriorEquipped);
    const std::string& amuletOfTrueSightEquipped = Key(SaveKey::amuletOfTrueSightEquipped);
    const std::string& shieldOfDeflectionEquipped = Key(SaveKey::shieldOfDeflectionEquipped);
    const std::string& shieldOfEvasionEquipped = Key(SaveKey::shieldOfEvasionEquipped);
    const std::string& shieldOfReductionEquipped = Key(SaveKey::shieldOfReductionEquipped);
    const std::string& healerDustOfBlinkEquipped = Key(SaveKey::healerDustOfBlinkEquipped);
    const std::string& stoneOfLifeHealthEquipped = Key(SaveKey::stoneOfLifeHealthEquipped);
    const std::string& stoneOfLifeJumpEquipped = Key(SaveKey::stoneOfLifeJumpEquipped);
    const std::string& stoneOfLifeBlinkEquipped = Key(SaveKey::stoneOfLifeBlinkEquipped);
    const std::string& maxFragmentNumber = Key(SaveKey::maxFragmentNumber);
    const std::string& activeFragmentNumber = Key(SaveKey::activeFragmentNumber);

    // The numbered keys: character 1..6 (character1Exp … character6Exp and so on), badge slot
    // 1..4, badge number 1..12 (level and equipped keys in badge order), book 1..10. A number
    // out of range gives an empty key.
    const std::string& characterUnlocked(int character) const;
    const std::string& characterExp(int character) const;
    const std::string& characterExpLevel(int character) const;
    const std::string& characterUpgradedLevel(int character) const;
    const std::string& characterLevelUpToken(int character) const;
    const std::string& badgeSlotUnlocked(int slot) const;
    const std::string& badgeLevel(int badgeNumber) const;
    const std::string& badgeEquipped(int badgeNumber) const;
    const std::string& selectedBadge(int slot) const;
    const std::string& bookTaken(int book) const;

    // Flags are true only when the stored value is exactly 1.
    bool ReadFlag(std::string_view key, bool def) const;

    // The in-memory balances of WealthMode.
    static constexpr int kWealthEnergy = 100000;
    static constexpr int kWealthCoins = 100000;
    static constexpr int kWealthCrystal = 100000;
    static constexpr int kWealthBook = 100;

    void EarlyStart() override;

    void AssignKeys();
    void LoadAll();
    void Load_Currencies();
    void Load_HighScore();
    void Load_AudioManager();
    void Load_CharacterStats();
    void Load_CharacterMenu();
    void Load_BadgesMenu();
    void Load_StoryMenu();

    // Debugging commands for scene controls. DeletePrefs erases the whole store and loads the
    // first-start values; the two modes set the balances in memory only, writing nothing.
    void DeletePrefs();
    void WealthMode();
    void PoorMode();

private:
    const std::string& Numbered(SaveKey first, int count, int number) const;
    std::string none_;
};

}  // namespace game

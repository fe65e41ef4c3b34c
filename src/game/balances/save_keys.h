#pragma once
// The names of the save manager's persisted values, spelled once, and the best floor's. Each key
// has one index in SaveKey, in the order of the save manager's fields; kSaveKeys holds the key
// strings in that order. Everything here is a compile-time constant, so a key is usable before
// any component exists. Two values live beside the code that alone writes them:
// FirstRunPrompts::kShownKey and FreeEnergyRefill::kReadyKey.
#include <array>
#include <cstddef>
#include <string_view>

namespace game {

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

// The game's own key, beside the table: the deepest floor any run has reached (the run records
// write it, the achievements read it).
inline constexpr std::string_view kBestFloorKey = "Best Floor";

constexpr std::string_view KeyOf(SaveKey key) { return kSaveKeys[static_cast<std::size_t>(key)]; }

// Key `number` (1..count) of a numbered run that starts at `first`; empty out of range.
constexpr std::string_view NumberedKey(SaveKey first, int count, int number) {
    if (number < 1 || number > count) return {};
    return kSaveKeys[static_cast<std::size_t>(first) + static_cast<std::size_t>(number - 1)];
}

// The badge slots' keys, slot 1..4: the badge carried in it and whether it is bought.
constexpr std::string_view SelectedBadgeKey(int slot) {
    return NumberedKey(SaveKey::selectedBadge1, 4, slot);
}
constexpr std::string_view BadgeSlotUnlockedKey(int slot) {
    return NumberedKey(SaveKey::badgeSlot1Unlocked, 4, slot);
}

}  // namespace game

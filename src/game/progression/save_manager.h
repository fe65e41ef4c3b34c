#pragma once
// The start-up load that fills the components from the preference store, and the key names by
// their field names.
//
// The key strings are the constants of save_keys.h; the fields and accessors below only name
// them, so every save manager (and code without one) reads the same table. A component writes a
// key the moment it changes the value: GetScene().Store().SetInt(SaveManager::highScore, v);
// a balance goes through CurrencyManager, which writes its own key. The numbered keys (one per
// character, slot, badge or book) are reached by number through the accessors below, which
// return an empty key for a number out of range; callers check the number first and never write
// an empty key.
//
// The early start runs LoadAll. Every load target is a required reference, and the loads write
// nothing themselves: the only writes of a load are those of the character choice and the badge
// refresh it runs.
//
// Stored values are taken as they are, however unusual (a negative balance, exp level 0 or 99):
// only where a value picks a table entry is it guarded, at the lookup, and wherever one meets
// arithmetic the arithmetic saturates (engine/core/saturating.h) or stays within a range.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/balances/save_keys.h"

namespace game {

class CurrencyManager;
class CharacterMenu;
class CharacterStats;
class BadgesMenu;
class AudioManager;
class Screens;
class StoryMenu;
class AchievementsMenu;

class SaveManager : public engine::Component {
public:
    // Scene references: the components the load fills.
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};
    engine::Required<AchievementsMenu*> achievementsMenu{this, "achievementsMenu"};
    engine::Required<CharacterMenu*> characterMenu{this, "characterMenu"};
    engine::Required<CharacterStats*> characterStats{this, "characterStats"};
    engine::Required<BadgesMenu*> badgesMenu{this, "badgesMenu"};
    engine::Required<AudioManager*> audioManager{this, "audioManager"};
    engine::Required<Screens*> uiManager{this, "uiManager"};
    engine::Required<StoryMenu*> storyMenu{this, "storyMenu"};

    // The single keys, by their field names.
    static constexpr std::string_view currency_energy = KeyOf(SaveKey::currency_energy);
    static constexpr std::string_view currency_coin = KeyOf(SaveKey::currency_coin);
    static constexpr std::string_view currency_crystal = KeyOf(SaveKey::currency_crystal);
    static constexpr std::string_view currency_book = KeyOf(SaveKey::currency_book);
    static constexpr std::string_view highScore = KeyOf(SaveKey::highScore);
    static constexpr std::string_view musicVolume = KeyOf(SaveKey::musicVolume);
    static constexpr std::string_view masterVolume = KeyOf(SaveKey::masterVolume);
    static constexpr std::string_view selectedCharacter = KeyOf(SaveKey::selectedCharacter);
    static constexpr std::string_view orbOfJumpLevel = KeyOf(SaveKey::orbOfJumpLevel);
    static constexpr std::string_view orbOfBlinkLevel = KeyOf(SaveKey::orbOfBlinkLevel);
    static constexpr std::string_view orbOfHealthLevel = KeyOf(SaveKey::orbOfHealthLevel);
    static constexpr std::string_view bootsOfWarriorLevel = KeyOf(SaveKey::bootsOfWarriorLevel);
    static constexpr std::string_view amuletOfTrueSightLevel =
        KeyOf(SaveKey::amuletOfTrueSightLevel);
    static constexpr std::string_view shieldOfDeflectionLevel =
        KeyOf(SaveKey::shieldOfDeflectionLevel);
    static constexpr std::string_view shieldOfEvasionLevel = KeyOf(SaveKey::shieldOfEvasionLevel);
    static constexpr std::string_view shieldOfReductionLevel =
        KeyOf(SaveKey::shieldOfReductionLevel);
    static constexpr std::string_view healerDustOfBlinkLevel =
        KeyOf(SaveKey::healerDustOfBlinkLevel);
    static constexpr std::string_view stoneOfLifeHealthLevel =
        KeyOf(SaveKey::stoneOfLifeHealthLevel);
    static constexpr std::string_view stoneOfLifeJumpLevel = KeyOf(SaveKey::stoneOfLifeJumpLevel);
    static constexpr std::string_view stoneOfLifeBlinkLevel = KeyOf(SaveKey::stoneOfLifeBlinkLevel);
    static constexpr std::string_view orbOfJumpEquipped = KeyOf(SaveKey::orbOfJumpEquipped);
    static constexpr std::string_view orbOfBlinkEquipped = KeyOf(SaveKey::orbOfBlinkEquipped);
    static constexpr std::string_view orbOfHealthEquipped = KeyOf(SaveKey::orbOfHealthEquipped);
    static constexpr std::string_view bootsOfWarriorEquipped =
        KeyOf(SaveKey::bootsOfWarriorEquipped);
    static constexpr std::string_view amuletOfTrueSightEquipped =
        KeyOf(SaveKey::amuletOfTrueSightEquipped);
    static constexpr std::string_view shieldOfDeflectionEquipped =
        KeyOf(SaveKey::shieldOfDeflectionEquipped);
    static constexpr std::string_view shieldOfEvasionEquipped =
        KeyOf(SaveKey::shieldOfEvasionEquipped);
    static constexpr std::string_view shieldOfReductionEquipped =
        KeyOf(SaveKey::shieldOfReductionEquipped);
    static constexpr std::string_view healerDustOfBlinkEquipped =
        KeyOf(SaveKey::healerDustOfBlinkEquipped);
    static constexpr std::string_view stoneOfLifeHealthEquipped =
        KeyOf(SaveKey::stoneOfLifeHealthEquipped);
    static constexpr std::string_view stoneOfLifeJumpEquipped =
        KeyOf(SaveKey::stoneOfLifeJumpEquipped);
    static constexpr std::string_view stoneOfLifeBlinkEquipped =
        KeyOf(SaveKey::stoneOfLifeBlinkEquipped);
    static constexpr std::string_view maxFragmentNumber = KeyOf(SaveKey::maxFragmentNumber);
    static constexpr std::string_view activeFragmentNumber = KeyOf(SaveKey::activeFragmentNumber);

    // The numbered keys: character 1..6 (character1Exp … character6Exp and so on), badge slot
    // 1..4, badge number 1..12 (level and equipped keys in badge order), book 1..10. A number
    // out of range gives an empty key.
    static std::string_view characterUnlocked(int character);
    static std::string_view characterExp(int character);
    static std::string_view characterExpLevel(int character);
    static std::string_view characterUpgradedLevel(int character);
    static std::string_view characterLevelUpToken(int character);
    static std::string_view badgeSlotUnlocked(int slot);
    static std::string_view badgeLevel(int badgeNumber);
    static std::string_view badgeEquipped(int badgeNumber);
    static std::string_view selectedBadge(int slot);
    static std::string_view bookTaken(int book);

    // Flags are true only when the stored value is exactly 1.
    bool ReadFlag(std::string_view key, bool def) const;

    // The in-memory balances of WealthMode.
    static constexpr int kWealthEnergy = 100000;
    static constexpr int kWealthCoins = 100000;
    static constexpr int kWealthCrystal = 100000;
    static constexpr int kWealthBook = 100;

    void EarlyStart() override;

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
};

}  // namespace game

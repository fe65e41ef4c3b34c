#pragma once
// The six characters' experience, levels and tokens, and the constant requirement and stat
// tables.
//
// Breaking a door gives the selected character one experience point (IncreaseEXP). When the
// experience reaches the requirement of the character's exp level the experience goes back to 0,
// the character gains a level-up token and the next exp level; exp level 21 (the last) and any
// stored value outside 1..20 never level up. The four values of the character are then written
// to the store. Tokens are spent in the character menu on the upgraded level.
//
// The per-character values are tables indexed by character number − 1 (character1Exp …
// character6Exp is characterExp[0] … characterExp[5]); the stat tables are indexed by level − 1.
// The constants themselves live once, in character_stats.cpp, and InitialUpdate copies them in.
#include <array>
#include <cstddef>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class AudioSource;
}

namespace game {

class CharacterMenu;
class SaveManager;
class LevelUpParticleGenerator;

inline constexpr int kCharacterCount = 6;
inline constexpr int kCharacterLevelCount = 20;  // rows of the requirement and stat tables

// The per-level stats of one character (char1Health, char1InitialJumpCount,
// char1BlinkCooldown, char1DecreaseJumpCountCooldown, and so on for the others).
struct CharacterLevelStats {
    std::array<float, kCharacterLevelCount> health{};
    std::array<int, kCharacterLevelCount> initialJumpCount{};
    std::array<float, kCharacterLevelCount> blinkCooldown{};
    std::array<float, kCharacterLevelCount> decreaseJumpCountCooldown{};
};

class CharacterStats : public engine::Component {
public:
    // Scene references.
    engine::Required<CharacterMenu*> characterMenu{this, "characterMenu"};
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    engine::Required<LevelUpParticleGenerator*> levelUpParticleGenerator{
        this, "levelUpParticleGenerator"};

    // Indexed by character number − 1.
    std::array<int, kCharacterCount> characterLevelUpToken{};  // character1LevelUpToken …
    std::array<int, kCharacterCount> characterExpLevel{1, 1, 1, 1, 1, 1};  // character1ExpLevel …
    std::array<int, kCharacterCount> characterUpgradedLevel{1, 1, 1, 1, 1, 1};
    std::array<int, kCharacterCount> characterExp{};  // character1Exp … character6Exp
    std::array<bool, kCharacterCount> characterUnlocked{true, false, false, false, false, false};

    engine::Required<engine::AudioSource*> levelUpSound{this, "levelUpSound"};

    // char1… to char6… stat tables, by character number − 1, then level − 1.
    std::array<CharacterLevelStats, kCharacterCount> charStats{};
    // Experience needed to leave exp level i + 1.
    std::array<int, kCharacterLevelCount> levelUpRequirements{};

    static bool IsCharacter(int character) {
        return character >= 1 && character <= kCharacterCount;
    }

    // Reads by character number; 0 (false for Unlocked) for a number outside 1..6.
    int Exp(int character) const;
    int ExpLevel(int character) const;
    int UpgradedLevel(int character) const;
    int LevelUpToken(int character) const;
    bool Unlocked(int character) const;

    // The requirement of an exp level; a level outside 1..20 reads the nearest row (level 21
    // shows the requirement of level 20).
    int ExpRequirement(int expLevel) const;
    // A character past the requirement table: exp level 21, the last, or any stored level
    // above it. False for a number outside 1..6.
    bool AtLastExpLevel(int character) const;
    // How full the character's experience bar is, from 0 to 1, for every bar that shows it:
    // the experience over its level's requirement (the nearest row for a stored level below
    // 1); full at the last exp level, which has nothing left to fill; empty for a number
    // outside 1..6.
    float ExpBarFill(int character) const;
    // A character's base stats at an upgraded level: character 1 reads its table at that level
    // (a level outside 1..20 reads the nearest row, so upgraded level 21 keeps level 20's
    // stats); characters 2..6 always have their level-1 row. A number outside 1..6 reads
    // character 1.
    float BaseHealth(int character, int upgradedLevel) const;
    int BaseInitialJumpCount(int character, int upgradedLevel) const;
    float BaseBlinkCooldown(int character, int upgradedLevel) const;

    void EarlyStart() override;
    void Start() override;

    void InitialUpdate();
    void IncreaseEXP();
    void SaveStats(int selectedChar);

    // The level-up check, written once; the six named checks call it.
    void CheckPossibleLevelUpForChar(int character);
    void CheckPossibleLevelUpForChar1() { CheckPossibleLevelUpForChar(1); }
    void CheckPossibleLevelUpForChar2() { CheckPossibleLevelUpForChar(2); }
    void CheckPossibleLevelUpForChar3() { CheckPossibleLevelUpForChar(3); }
    void CheckPossibleLevelUpForChar4() { CheckPossibleLevelUpForChar(4); }
    void CheckPossibleLevelUpForChar5() { CheckPossibleLevelUpForChar(5); }
    void CheckPossibleLevelUpForChar6() { CheckPossibleLevelUpForChar(6); }

    void SetupLevelUpExpRequirement();
    void SetupCharacterLevelStats(int character);
    void SetupCharacter1LevelStats() { SetupCharacterLevelStats(1); }
    void SetupCharacter2LevelStats() { SetupCharacterLevelStats(2); }
    void SetupCharacter3LevelStats() { SetupCharacterLevelStats(3); }
    void SetupCharacter4LevelStats() { SetupCharacterLevelStats(4); }
    void SetupCharacter5LevelStats() { SetupCharacterLevelStats(5); }
    void SetupCharacter6LevelStats() { SetupCharacterLevelStats(6); }

private:
    // The row of `character`'s table that its base stats at `upgradedLevel` read.
    static std::size_t StatRow(int character, int upgradedLevel);
    const CharacterLevelStats& StatsOf(int character) const;
};

}  // namespace game

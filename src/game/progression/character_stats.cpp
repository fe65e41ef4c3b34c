#include "game/progression/character_stats.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "game/progression/character_menu.h"
#include "game/progression/level_up_particle_generator.h"
#include "game/progression/save_manager.h"

namespace game {

namespace {

// 10 × level: 2100 experience in all to pass exp level 20.
constexpr std::array<int, kCharacterLevelCount> kLevelUpRequirements{
    10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};

// Character 1 grows with its upgraded level; health steps by 1 from level 9 to 10.
constexpr std::array<float, kCharacterLevelCount> kChar1Health{
    15.0f, 15.5f, 16.0f, 16.5f, 17.0f, 17.5f, 18.0f, 18.5f, 19.0f, 20.0f,
    20.5f, 21.0f, 21.5f, 22.0f, 22.5f, 23.0f, 23.5f, 24.0f, 24.5f, 25.0f};
constexpr int kChar1InitialJumpCount = 2;
constexpr float kChar1BlinkCooldown = 14.0f;
constexpr float kChar1DecreaseJumpCountCooldown = 5.0f;

// Characters 2..6 have only a level-1 row; their other rows stay 0.
struct LevelOneRow {
    float health;
    int initialJumpCount;
    float blinkCooldown;
    float decreaseJumpCountCooldown;
};
constexpr std::array<LevelOneRow, kCharacterCount - 1> kLevelOneRows{{
    {11.0f, 3, 14.0f, 5.0f},  // 2 Green
    {11.0f, 2, 10.0f, 5.0f},  // 3 Blue
    {11.0f, 2, 14.0f, 5.0f},  // 4 Merchant
    {18.0f, 2, 14.0f, 5.0f},  // 5 Red
    {11.0f, 2, 14.0f, 5.0f},  // 6 Purple
}};

// Has no range check of its own: character 0 would give −1, which wraps to a huge unsigned index.
std::size_t Slot(int character) { return static_cast<std::size_t>(character - 1); }

}  // namespace

int CharacterStats::Exp(int character) const {
    return IsCharacter(character) ? characterExp[Slot(character)] : 0;
}
int CharacterStats::ExpLevel(int character) const {
    return IsCharacter(character) ? characterExpLevel[Slot(character)] : 0;
}
int CharacterStats::UpgradedLevel(int character) const {
    return IsCharacter(character) ? characterUpgradedLevel[Slot(character)] : 0;
}
int CharacterStats::LevelUpToken(int character) const {
    return IsCharacter(character) ? characterLevelUpToken[Slot(character)] : 0;
}
bool CharacterStats::Unlocked(int character) const {
    return IsCharacter(character) && characterUnlocked[Slot(character)];
}

int CharacterStats::ExpRequirement(int expLevel) const {
    // Clamping before the subtraction keeps the row in 0..19: level 0 reads row 0 (10 points) and
    // level 21 reads row 19 (200 points).
    const int row = std::clamp(expLevel, 1, kCharacterLevelCount) - 1;
    return levelUpRequirements[static_cast<std::size_t>(row)];
}

bool CharacterStats::AtLastExpLevel(int character) const {
    return IsCharacter(character) && ExpLevel(character) > kCharacterLevelCount;
}

float CharacterStats::ExpBarFill(int character) const {
    if (!IsCharacter(character)) return 0.0f;
    // Has to come before the division: ExpRequirement gives 200 for level 21, so a character with
    // 0 experience there would show an empty bar instead of a full one.
    if (AtLastExpLevel(character)) return 1.0f;
    const int requirement = ExpRequirement(ExpLevel(character));
    // The requirements are 0 until InitialUpdate has filled them, and this avoids dividing by
    // that.
    if (requirement <= 0) return 0.0f;
    // The casts keep the fraction: 15 points at level 3 give 15 / 30 = 0.5, where integer division
    // would give 0.
    const float fill = static_cast<float>(Exp(character)) / static_cast<float>(requirement);
    return std::clamp(fill, 0.0f, 1.0f);
}

std::size_t CharacterStats::StatRow(int character, int upgradedLevel) {
    // Characters 2..6 stay on row 0 because their other rows hold 0: character 5 at upgraded level
    // 7 gets health 18 from row 0, while row 6 would give it none. A number outside 1..6 goes on
    // to the clamp, which fits StatsOf falling back to character 1.
    if (IsCharacter(character) && character != 1) return 0;
    return static_cast<std::size_t>(std::clamp(upgradedLevel, 1, kCharacterLevelCount) - 1);
}

const CharacterLevelStats& CharacterStats::StatsOf(int character) const {
    return charStats[IsCharacter(character) ? Slot(character) : 0];
}

float CharacterStats::BaseHealth(int character, int upgradedLevel) const {
    return StatsOf(character).health[StatRow(character, upgradedLevel)];
}
int CharacterStats::BaseInitialJumpCount(int character, int upgradedLevel) const {
    return StatsOf(character).initialJumpCount[StatRow(character, upgradedLevel)];
}
float CharacterStats::BaseBlinkCooldown(int character, int upgradedLevel) const {
    return StatsOf(character).blinkCooldown[StatRow(character, upgradedLevel)];
}

void CharacterStats::EarlyStart() { InitialUpdate(); }
void CharacterStats::Start() { InitialUpdate(); }

// Rewrites only the constant tables and leaves experience, levels, tokens and unlock flags alone,
// so it can run repeatedly, from both start hooks and again after a load.
void CharacterStats::InitialUpdate() {
    SetupLevelUpExpRequirement();
    for (int n = 1; n <= kCharacterCount; ++n) SetupCharacterLevelStats(n);
}

void CharacterStats::SetupLevelUpExpRequirement() { levelUpRequirements = kLevelUpRequirements; }

void CharacterStats::SetupCharacterLevelStats(int character) {
    if (!IsCharacter(character)) return;
    CharacterLevelStats& stats = charStats[Slot(character)];
    if (character == 1) {
        stats.health = kChar1Health;
        stats.initialJumpCount.fill(kChar1InitialJumpCount);
        stats.blinkCooldown.fill(kChar1BlinkCooldown);
        stats.decreaseJumpCountCooldown.fill(kChar1DecreaseJumpCountCooldown);
        return;
    }
    // Character 1 has no row here, so character 2 reads row 0 and character 6 reads row 4.
    const LevelOneRow& row = kLevelOneRows[static_cast<std::size_t>(character - 2)];
    // Clears all twenty rows first, so that only row 0 holds values afterwards.
    stats = CharacterLevelStats{};
    stats.health[0] = row.health;
    stats.initialJumpCount[0] = row.initialJumpCount;
    stats.blinkCooldown[0] = row.blinkCooldown;
    stats.decreaseJumpCountCooldown[0] = row.decreaseJumpCountCooldown;
}

void CharacterStats::IncreaseEXP() {
    REQUIRE_REF(characterMenu);
    const int character = characterMenu->selectedCharacter;
    if (IsCharacter(character)) {
        int& exp = characterExp[Slot(character)];
        // At exp level 21 points are still added but no longer spent by the level-up check, so the
        // counter has no natural end and a plain increment could overflow.
        exp = engine::SaturatingAdd(exp, 1);
        CheckPossibleLevelUpForChar(character);
    }
    // Saving follows the check, so a level-up is stored together with the point that caused it.
    // For a number outside 1..6 SaveStats writes nothing.
    SaveStats(character);
}

// Surplus experience is not carried over, and one point never gives two levels.
void CharacterStats::CheckPossibleLevelUpForChar(int character) {
    if (!IsCharacter(character)) return;
    const std::size_t slot = Slot(character);
    const int level = characterExpLevel[slot];
    // Also protects the lookup below, where level − 1 must be in 0..19.
    if (level < 1 || level > kCharacterLevelCount) return;
    // At level 3 the requirement is entry 2, so 29 points return here and 30 go on.
    if (characterExp[slot] < levelUpRequirements[static_cast<std::size_t>(level - 1)]) return;
    characterExp[slot] = 0;
    characterLevelUpToken[slot] = engine::SaturatingAdd(characterLevelUpToken[slot], 1);
    // The level is at most 20 here, so 21 is the highest value this can set.
    characterExpLevel[slot] = level + 1;
    // The counters are already changed at this point, so the level-up in memory does not depend on
    // the sound or the particles being there.
    REQUIRE_REF(levelUpSound);
    levelUpSound->Play();
    REQUIRE_REF(levelUpParticleGenerator);
    levelUpParticleGenerator->Explode();
}

void CharacterStats::SaveStats(int selectedChar) {
    REQUIRE_REF(saveManager);
    // Outside 1..6 the key functions return an empty key and Slot would index past the arrays.
    if (!IsCharacter(selectedChar)) return;
    const std::size_t slot = Slot(selectedChar);
    auto& store = GetScene().Store();
    // One level-up: experience back to 0 is never kept without the level and token it bought.
    const engine::PreferenceStore::Batch batch(store);
    store.SetInt(saveManager->characterExp(selectedChar), characterExp[slot]);
    store.SetInt(saveManager->characterExpLevel(selectedChar), characterExpLevel[slot]);
    store.SetInt(saveManager->characterUpgradedLevel(selectedChar), characterUpgradedLevel[slot]);
    store.SetInt(saveManager->characterLevelUpToken(selectedChar), characterLevelUpToken[slot]);
}

}  // namespace game

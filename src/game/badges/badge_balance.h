#pragma once
// The twelve badges as data, the one place their numbers live: the crystal price of every level
// (entry L takes the badge from level L to L + 1, so a price table's length is the badge's cap),
// the contribution of every level from 0 to the cap with the value a stored level outside 0..cap
// gives instead, how the panel prints it, and the badge's store keys and words. One component,
// BadgeUpgrade, reads a row of kBadges for any of the twelve.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/balances/save_keys.h"

namespace game::badge_balance {

// clang-format off
inline constexpr std::array<int, 3> kOrbOfJumpCost{200, 500, 900};
// Jump counts are whole numbers; every contribution table holds floats so that one type serves.
inline constexpr std::array<float, 4> kOrbOfJumpExtraJumpCount{0.0f, 1.0f, 2.0f, 3.0f};
inline constexpr float kOrbOfJumpOutOfRange = 0.0f;

inline constexpr std::array<int, 8> kOrbOfBlinkCost{100, 200, 300, 400, 500, 600, 700, 800};
inline constexpr std::array<float, 9> kOrbOfBlinkCooldownContribution{
    0.0f, -0.5f, -1.0f, -1.5f, -2.0f, -2.5f, -3.0f, -3.5f, -4.0f};
inline constexpr float kOrbOfBlinkOutOfRange = 0.0f;

inline constexpr std::array<int, 8> kOrbOfHealthCost{100, 250, 400, 550, 700, 850, 1000, 1150};
inline constexpr std::array<float, 9> kOrbOfHealthContribution{
    0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
inline constexpr float kOrbOfHealthOutOfRange = 0.0f;

inline constexpr std::array<int, 1> kBootsOfWarriorCost{300};
inline constexpr std::array<int, 1> kAmuletOfTrueSightCost{1000};

inline constexpr std::array<int, 17> kShieldOfDeflectionCost{
    500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100};
// Level 0's recharge time is never used in a run (an unbought badge cannot be carried) but still
// becomes the shield object's.
inline constexpr std::array<float, 18> kShieldOfDeflectionCooldown{
    1000000.0f, 15.0f, 14.5f, 14.0f, 13.5f, 13.0f, 12.5f, 12.0f, 11.5f,
    11.0f,      10.5f, 10.0f, 9.5f,  9.0f,  8.5f,  8.0f,  7.5f,  7.0f};
inline constexpr float kShieldOfDeflectionOutOfRange = 100000.0f;

inline constexpr std::array<int, 10> kShieldOfEvasionCost{
    100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
inline constexpr std::array<float, 11> kShieldOfEvasionChance{
    0.0f, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.12f, 0.14f, 0.16f, 0.18f, 0.2f};
inline constexpr float kShieldOfEvasionOutOfRange = 0.0f;

inline constexpr std::array<int, 10> kShieldOfReductionCost{
    600, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400};
inline constexpr std::array<float, 11> kShieldOfReductionPercentage{
    0.0f, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.12f, 0.14f, 0.16f, 0.18f, 0.2f};
inline constexpr float kShieldOfReductionOutOfRange = 0.0f;

inline constexpr std::array<int, 15> kHealerDustOfBlinkCost{
    500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900};
inline constexpr std::array<float, 16> kHealerDustOfBlinkContribution{
    0.0f,  0.33f, 0.66f, 1.0f,  1.33f, 1.66f, 2.0f,  2.33f,
    2.66f, 3.0f,  3.33f, 3.66f, 4.0f,  4.33f, 4.66f, 5.0f};

// The three stones share their prices.
inline constexpr std::array<int, 13> kStoneOfLifeCost{
    1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700};
inline constexpr std::array<float, 14> kStoneOfLife1HealthContribution{
    -3.0f, -3.0f, -2.5f, -2.0f, -1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
// Stones 2 and 3 share their health offsets.
inline constexpr std::array<float, 14> kStoneOfLife23HealthContribution{
    -6.0f, -6.0f, -5.5f, -5.0f, -4.5f, -4.0f, -3.5f, -3.0f, -2.5f, -2.0f, -1.5f, -1.0f, -0.5f, 0.0f};
inline constexpr std::array<float, 14> kStoneOfLife2JumpContribution{
    0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f};
inline constexpr std::array<float, 14> kStoneOfLife3BlinkContribution{
    0.0f, -0.5f, -1.0f, -1.5f, -2.0f, -2.5f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f};
// clang-format on

// What a contribution changes in the run.
enum class BadgeStat {
    none,
    jumps,            // added to the base jump count
    blinkCooldown,    // seconds added to the base blink cooldown (zero or negative)
    health,           // added to the base health
    shieldRecharge,   // the deflection shield's recharge time, carried or not
    evasionChance,    // the chance that a hit is ignored
    damageReduction,  // the fraction taken off every remaining hit
    healthPerBlink,   // health restored by every blink
};

// How the panel prints a value: as it is, in seconds, or a fraction as a percentage (the
// single-precision product, a whole number for every level of the two shields).
enum class ValueFormat { plain, seconds, percent };

struct BadgeValue {
    BadgeStat stat = BadgeStat::none;
    std::span<const float> byLevel;  // levels 0 … cap; empty for no value
    float outOfRange = 0.0f;         // for a stored level below 0 or above the cap
    ValueFormat format = ValueFormat::plain;
};

inline constexpr std::size_t kMaxBadgeValues = 2;

// One badge. `id` is the badge object's name and the stem of its panel's names
// ("orbOfJumpUpgradeMenu", "orbOfJumpValue"); its controls' names start with it capitalised
// ("OrbOfJumpButton", "OrbOfJumpLevelUp"). A stone of life's values act only in its own revive;
// every other badge's act while it is carried. The label says what the panel's number means; a
// stone's health value changes the maximum health the revive starts from, so its label says so.
struct BadgeDefinition {
    int number;
    std::string_view id;
    SaveKey levelKey;
    SaveKey equippedKey;
    std::string_view name;
    std::string_view effect;
    std::string_view valueLabel;  // empty for a badge without a value
    std::span<const int> cost;
    std::array<BadgeValue, kMaxBadgeValues> values{};  // the first ValueCount() are used
    bool revive = false;

    constexpr int Cap() const { return static_cast<int>(cost.size()); }
    constexpr std::size_t ValueCount() const {
        std::size_t count = 0;
        while (count < values.size() && !values[count].byLevel.empty()) ++count;
        return count;
    }
};

// By badge number − 1. The healer dust and the stones read their level-0 value for a level out
// of range.
// clang-format off
inline constexpr std::array<BadgeDefinition, 12> kBadges = [] {
    using enum BadgeStat;
    using enum ValueFormat;
    return std::array<BadgeDefinition, 12>{{
    {.number = 1, .id = "orbOfJump",
     .levelKey = SaveKey::orbOfJumpLevel, .equippedKey = SaveKey::orbOfJumpEquipped,
     .name = "ORB OF JUMP", .effect = "Start every run with more jumps in the air.",
     .valueLabel = "EXTRA JUMPS", .cost = kOrbOfJumpCost,
     .values = {{{jumps, kOrbOfJumpExtraJumpCount, kOrbOfJumpOutOfRange, plain}}}},
    {.number = 2, .id = "orbOfBlink",
     .levelKey = SaveKey::orbOfBlinkLevel, .equippedKey = SaveKey::orbOfBlinkEquipped,
     .name = "ORB OF BLINK", .effect = "Your blink comes back sooner.",
     .valueLabel = "BLINK COOLDOWN", .cost = kOrbOfBlinkCost,
     .values = {{{blinkCooldown, kOrbOfBlinkCooldownContribution,
                  kOrbOfBlinkOutOfRange, seconds}}}},
    {.number = 3, .id = "orbOfHealth",
     .levelKey = SaveKey::orbOfHealthLevel, .equippedKey = SaveKey::orbOfHealthEquipped,
     .name = "ORB OF HEALTH", .effect = "Start every run with more health.",
     .valueLabel = "EXTRA HEALTH", .cost = kOrbOfHealthCost,
     .values = {{{health, kOrbOfHealthContribution, kOrbOfHealthOutOfRange, plain}}}},
    {.number = 4, .id = "bootsOfWarrior",
     .levelKey = SaveKey::bootsOfWarriorLevel, .equippedKey = SaveKey::bootsOfWarriorEquipped,
     .name = "BOOTS OF WARRIOR",
     .effect = "Fall onto a goblin or a skeleton shield to stomp it for a coin.",
     .valueLabel = "", .cost = kBootsOfWarriorCost},
    {.number = 5, .id = "amuletOfTrueSight",
     .levelKey = SaveKey::amuletOfTrueSightLevel, .equippedKey = SaveKey::amuletOfTrueSightEquipped,
     .name = "AMULET OF TRUE SIGHT",
     .effect = "A glowing sign points the way to the hidden passages.",
     .valueLabel = "", .cost = kAmuletOfTrueSightCost},
    {.number = 6, .id = "shieldOfDeflection",
     .levelKey = SaveKey::shieldOfDeflectionLevel,
     .equippedKey = SaveKey::shieldOfDeflectionEquipped,
     .name = "SHIELD OF DEFLECTION", .effect = "A shield takes a whole hit, then recharges.",
     .valueLabel = "RECHARGE TIME", .cost = kShieldOfDeflectionCost,
     .values = {{{shieldRecharge, kShieldOfDeflectionCooldown,
                  kShieldOfDeflectionOutOfRange, seconds}}}},
    {.number = 7, .id = "shieldOfEvasion",
     .levelKey = SaveKey::shieldOfEvasionLevel, .equippedKey = SaveKey::shieldOfEvasionEquipped,
     .name = "SHIELD OF EVASION", .effect = "A chance to dodge a hit entirely.",
     .valueLabel = "DODGE CHANCE %", .cost = kShieldOfEvasionCost,
     .values = {{{evasionChance, kShieldOfEvasionChance, kShieldOfEvasionOutOfRange, percent}}}},
    {.number = 8, .id = "shieldOfReduction",
     .levelKey = SaveKey::shieldOfReductionLevel, .equippedKey = SaveKey::shieldOfReductionEquipped,
     .name = "SHIELD OF REDUCTION", .effect = "Every hit that lands hurts less.",
     .valueLabel = "DAMAGE TAKEN OFF %", .cost = kShieldOfReductionCost,
     .values = {{{damageReduction, kShieldOfReductionPercentage,
                  kShieldOfReductionOutOfRange, percent}}}},
    {.number = 9, .id = "healerDustOfBlink",
     .levelKey = SaveKey::healerDustOfBlinkLevel, .equippedKey = SaveKey::healerDustOfBlinkEquipped,
     .name = "HEALER DUST OF BLINK", .effect = "Every blink heals you a little.",
     .valueLabel = "HEALTH PER BLINK", .cost = kHealerDustOfBlinkCost,
     .values = {{{healthPerBlink, kHealerDustOfBlinkContribution,
                  kHealerDustOfBlinkContribution[0], plain}}}},
    {.number = 10, .id = "stoneOfLife1",
     .levelKey = SaveKey::stoneOfLifeHealthLevel, .equippedKey = SaveKey::stoneOfLifeHealthEquipped,
     .name = "STONE OF LIFE: HEALTH", .effect = "A second chance, once a run, with changed health.",
     .valueLabel = "MAX HEALTH ON REVIVE", .cost = kStoneOfLifeCost,
     .values = {{{health, kStoneOfLife1HealthContribution,
                  kStoneOfLife1HealthContribution[0], plain}}},
     .revive = true},
    {.number = 11, .id = "stoneOfLife2",
     .levelKey = SaveKey::stoneOfLifeJumpLevel, .equippedKey = SaveKey::stoneOfLifeJumpEquipped,
     .name = "STONE OF LIFE: JUMP", .effect = "A second chance, once a run, with extra jumps.",
     .valueLabel = "MAX HEALTH, JUMPS ON REVIVE", .cost = kStoneOfLifeCost,
     .values = {{{health, kStoneOfLife23HealthContribution,
                  kStoneOfLife23HealthContribution[0], plain},
                 {jumps, kStoneOfLife2JumpContribution, kStoneOfLife2JumpContribution[0], plain}}},
     .revive = true},
    {.number = 12, .id = "stoneOfLife3",
     .levelKey = SaveKey::stoneOfLifeBlinkLevel, .equippedKey = SaveKey::stoneOfLifeBlinkEquipped,
     .name = "STONE OF LIFE: BLINK", .effect = "A second chance, once a run, with a quicker blink.",
     .valueLabel = "MAX HEALTH, BLINK ON REVIVE", .cost = kStoneOfLifeCost,
     .values = {{{health, kStoneOfLife23HealthContribution,
                  kStoneOfLife23HealthContribution[0], plain},
                 {blinkCooldown, kStoneOfLife3BlinkContribution,
                  kStoneOfLife3BlinkContribution[0], plain}}},
     .revive = true},
    }};
}();
// clang-format on

// Every row in number order with an id that starts lower case, its own store keys (the save
// manager's numbered runs), a value for every level from 0 to the cap, whole jump counts, and a
// label exactly where a value is.
constexpr bool RowsAreSound() {
    for (std::size_t i = 0; i < kBadges.size(); ++i) {
        const BadgeDefinition& row = kBadges[i];
        const int offset = static_cast<int>(i);
        if (row.number != offset + 1 || row.Cap() < 1) return false;
        if (row.id.empty() || row.id[0] < 'a' || row.id[0] > 'z') return false;
        if (static_cast<int>(row.levelKey) != static_cast<int>(SaveKey::orbOfJumpLevel) + offset)
            return false;
        if (static_cast<int>(row.equippedKey) !=
            static_cast<int>(SaveKey::orbOfJumpEquipped) + offset)
            return false;
        if (row.valueLabel.empty() != (row.ValueCount() == 0)) return false;
        for (std::size_t v = 0; v < row.ValueCount(); ++v) {
            const BadgeValue& value = row.values[v];
            if (value.stat == BadgeStat::none) return false;
            if (value.byLevel.size() != row.cost.size() + 1) return false;
            if (value.stat == BadgeStat::jumps) {
                for (float jump : value.byLevel) {
                    if (jump != static_cast<float>(static_cast<int>(jump))) return false;
                }
            }
        }
    }
    return true;
}
static_assert(RowsAreSound());

// The row of badge number 1..12; null for any other number.
constexpr const BadgeDefinition* DefinitionOf(int number) {
    if (number < 1 || number > static_cast<int>(kBadges.size())) return nullptr;
    return &kBadges[static_cast<std::size_t>(number - 1)];
}

}  // namespace game::badge_balance

#pragma once
// The balance of the twelve badges, the one place these numbers live: the crystal price of
// every level (entry L takes the badge from level L to L + 1, so a table's length is the
// badge's cap) and the contribution of every level from 0 to the cap, with the value a stored
// level outside 0..cap gives instead.
#include <array>
#include <span>
#include <string_view>

namespace game::badge_balance {

// clang-format off
inline constexpr std::array<int, 3> kOrbOfJumpCost{200, 500, 900};
inline constexpr std::array<int, 4> kOrbOfJumpExtraJumpCount{0, 1, 2, 3};
inline constexpr int kOrbOfJumpOutOfRange = 0;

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
inline constexpr std::array<int, 14> kStoneOfLife2JumpContribution{
    0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
inline constexpr std::array<float, 14> kStoneOfLife3BlinkContribution{
    0.0f, -0.5f, -1.0f, -1.5f, -2.0f, -2.5f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f};
// clang-format on

static_assert(kOrbOfJumpExtraJumpCount.size() == kOrbOfJumpCost.size() + 1);
static_assert(kOrbOfBlinkCooldownContribution.size() == kOrbOfBlinkCost.size() + 1);
static_assert(kOrbOfHealthContribution.size() == kOrbOfHealthCost.size() + 1);
static_assert(kShieldOfDeflectionCooldown.size() == kShieldOfDeflectionCost.size() + 1);
static_assert(kShieldOfEvasionChance.size() == kShieldOfEvasionCost.size() + 1);
static_assert(kShieldOfReductionPercentage.size() == kShieldOfReductionCost.size() + 1);
static_assert(kHealerDustOfBlinkContribution.size() == kHealerDustOfBlinkCost.size() + 1);
static_assert(kStoneOfLife1HealthContribution.size() == kStoneOfLifeCost.size() + 1);
static_assert(kStoneOfLife23HealthContribution.size() == kStoneOfLifeCost.size() + 1);
static_assert(kStoneOfLife2JumpContribution.size() == kStoneOfLifeCost.size() + 1);
static_assert(kStoneOfLife3BlinkContribution.size() == kStoneOfLifeCost.size() + 1);

// One row per badge, by badge number − 1: its name, what it does in plain words, what the
// number on its panel means, and its prices (the length of which is its cap). A stone's health
// value changes the maximum health the revive starts from, so its label says so.
struct BadgeRow {
    std::string_view name;
    std::string_view effect;
    std::string_view valueLabel;  // empty for a badge without a value
    std::span<const int> cost;
};
inline constexpr std::array<BadgeRow, 12> kBadgeRows{{
    {"ORB OF JUMP", "Start every run with more jumps in the air.", "EXTRA JUMPS", kOrbOfJumpCost},
    {"ORB OF BLINK", "Your blink comes back sooner.", "BLINK COOLDOWN", kOrbOfBlinkCost},
    {"ORB OF HEALTH", "Start every run with more health.", "EXTRA HEALTH", kOrbOfHealthCost},
    {"BOOTS OF WARRIOR", "Fall onto a goblin or a skeleton shield to stomp it for a coin.", "",
     kBootsOfWarriorCost},
    {"AMULET OF TRUE SIGHT", "A glowing sign points the way to the hidden passages.", "",
     kAmuletOfTrueSightCost},
    {"SHIELD OF DEFLECTION", "A shield takes a whole hit, then recharges.", "RECHARGE TIME",
     kShieldOfDeflectionCost},
    {"SHIELD OF EVASION", "A chance to dodge a hit entirely.", "DODGE CHANCE %",
     kShieldOfEvasionCost},
    {"SHIELD OF REDUCTION", "Every hit that lands hurts less.", "DAMAGE TAKEN OFF %",
     kShieldOfReductionCost},
    {"HEALER DUST OF BLINK", "Every blink heals you a little.", "HEALTH PER BLINK",
     kHealerDustOfBlinkCost},
    {"STONE OF LIFE: HEALTH", "A second chance, once a run, with changed health.",
     "MAX HEALTH ON REVIVE", kStoneOfLifeCost},
    {"STONE OF LIFE: JUMP", "A second chance, once a run, with extra jumps.",
     "MAX HEALTH, JUMPS ON REVIVE", kStoneOfLifeCost},
    {"STONE OF LIFE: BLINK", "A second chance, once a run, with a quicker blink.",
     "MAX HEALTH, BLINK ON REVIVE", kStoneOfLifeCost},
}};

}  // namespace game::badge_balance

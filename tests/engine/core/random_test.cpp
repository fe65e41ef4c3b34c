/*
 * Checks a seeded generator at each level: pinned raw 32-bit outputs, integer ranges that leave
 * out the upper bound, float ranges that include both ends, and a pair of streams that must not
 * disturb each other. Fixed seeds make the statistical checks repeat exactly, so they pass or fail
 * the same way on each run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference and advances it, so a second call continues the sequence where
// the first one stopped.
std::vector<uint32_t> Draws(Random& random, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextU32());
    return values;
}

// Pinned outputs: a change here reshuffles every seeded tower and breaks the golden runs.
TEST(RandomTest, MatchesPublishedGeneratorAndPinnedSeeding) {
    Random unseeded;  // state {1, 2, 3, 4}, the reference implementation's test vector
    EXPECT_EQ(Draws(unseeded, 3), (std::vector<uint32_t>{11520, 0, 5927040}));
    Random seeded;
    seeded.Seed(0);
    EXPECT_EQ(Draws(seeded, 4),
              (std::vector<uint32_t>{3737715805u, 2584255861u, 2876756834u, 3286328325u}));
    // Seeding a generator already in use must replace its whole state; anything left from the four
    // draws above would change these values.
    seeded.Seed(12345);
    EXPECT_EQ(Draws(seeded, 4),
              (std::vector<uint32_t>{2314518269u, 2498321016u, 2055377852u, 4042509560u}));
}

TEST(RandomTest, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    Random a, b, c;
    a.Seed(42);
    b.Seed(42);
    c.Seed(43);
    const std::vector<uint32_t> first = Draws(a, 64);
    EXPECT_EQ(first, Draws(b, 64));
    EXPECT_NE(first, Draws(c, 64));
}

TEST(RandomTest, IntegerDrawsCoverEveryValueAndNeverTheUpperBound) {
    struct Case {
        int lo, hi;
    };
    for (const Case& range : {Case{0, 1}, Case{0, 2}, Case{-3, 4}, Case{5, 12}, Case{-10, -7}}) {
        SCOPED_TRACE(testing::Message() << "[" << range.lo << ", " << range.hi << ")");
        Random random;
        random.Seed(7);
        std::set<int> seen;
        // 200 draws per value, so [-3, 4) gets 1400 for its 7 values. The bounds are asserted on
        // each draw, so a matching set size means no value was missed.
        for (int i = 0; i < 200 * (range.hi - range.lo); ++i) {
            const int value = random.Range(range.lo, range.hi);
            ASSERT_GE(value, range.lo);
            ASSERT_LT(value, range.hi);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(range.hi - range.lo));
    }
}

TEST(RandomTest, EmptyIntegerRangeGivesLowerBound) {
    Random random;
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, WidestIntegerRangeStaysInsideAndIsUnbiased) {
    // Over [INT_MIN, INT_MIN + 3 * 2^30) a plain modulo would put half the draws in the
    // first third; an unbiased draw puts a third there.
    constexpr int kLo = INT_MIN;
    constexpr int kHi = 1 << 30;  // INT_MIN + 3 * 2^30
    constexpr int kDraws = 30000;
    Random random;
    random.Seed(3);
    int inFirstThird = 0;
    for (int i = 0; i < kDraws; ++i) {
        // The range is 3 * 2^30 wide, more than an int can hold, so the width has to be worked out
        // in a wider or unsigned type.
        const int value = random.Range(kLo, kHi);
        ASSERT_LT(value, kHi);
        if (value < kLo + (1 << 30)) ++inFirstThird;
    }
    // The standard deviation of this share is about 0.003, so 0.02 leaves ample room for chance
    // and still rejects the one half of a biased draw.
    EXPECT_NEAR(static_cast<double>(inFirstThird) / kDraws, 1.0 / 3.0, 0.02);
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, RawFloatMappingGivesBothEndsExactly) {
    constexpr uint32_t kMaxRaw = (1u << 24) - 1;
    struct Case {
        float lo, hi;
    };
    // The rows include a range of zero width and a reversed one, where raw 0 gives 5 and the
    // largest raw value gives -5. The ends are compared exactly, so rounding in lo + (hi - lo) may
    // not show.
    for (const Case& range : {Case{0.0f, 1.0f}, Case{-0.1f, 0.3f}, Case{2.5f, 2.5f},
                              Case{1e-3f, 1e6f}, Case{5.0f, -5.0f}}) {
        SCOPED_TRACE(testing::Message() << "[" << range.lo << ", " << range.hi << "]");
        EXPECT_EQ(Random::FromRaw24(0, range.lo, range.hi), range.lo);
        EXPECT_EQ(Random::FromRaw24(kMaxRaw, range.lo, range.hi), range.hi);
        const float low = std::min(range.lo, range.hi);
        const float high = std::max(range.lo, range.hi);
        for (uint32_t raw : {1u, kMaxRaw / 2, kMaxRaw - 1}) {
            const float value = Random::FromRaw24(raw, range.lo, range.hi);
            EXPECT_GE(value, low);
            EXPECT_LE(value, high);
        }
    }
    // kMaxRaw is odd, so its half, 8388607, lies just below the middle and gives a value near zero
    // instead of exactly zero.
    EXPECT_NEAR(Random::FromRaw24(kMaxRaw / 2, -1.0f, 1.0f), 0.0f, 1e-6f);
}

TEST(RandomTest, FloatDrawsStayInsideAndSpreadOverTheRange) {
    Random random;
    random.Seed(11);
    // Both start on the wrong side of the range, so the first draw replaces them.
    float lowest = 2.0f, highest = -2.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Range(-2.0f, 2.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 2.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_LT(lowest, -1.99f);
    EXPECT_GT(highest, 1.99f);
}

TEST(RandomStreamsTest, CosmeticDrawsLeaveGameplayUnchanged) {
    RandomStreams quiet, busy;
    quiet.Seed(99);
    busy.Seed(99);
    for (int i = 0; i < 50; ++i) busy.cosmetic.NextU32();
    const std::vector<uint32_t> gameplay = Draws(quiet.gameplay, 32);
    EXPECT_EQ(gameplay, Draws(busy.gameplay, 32));
    // Neither stream of quiet was used before its 32 draws, so this shows that one seed starts the
    // two streams differently.
    EXPECT_NE(gameplay, Draws(quiet.cosmetic, 32));
}

}  // namespace
}  // namespace engine

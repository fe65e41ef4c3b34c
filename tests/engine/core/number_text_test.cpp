/*
 * Pins the exact text the number formatters give for floats, ints, amounts limited to a width, and
 * levels. Most tests walk a table of values and expected strings. The decimal separator is shared
 * state set through a free function, so the fixture puts it back after each test.
 */
#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

class NumberTextTest : public testing::Test {
protected:
    // Without this reset the comma set by the last test would leak into whichever test runs next.
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(NumberTextTest, FloatsUseGeneralFormatWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits: 1000000 still fits plainly, while the eight digits of 12345678
    // round to 1.234568e+07. Negative zero loses its sign.
    for (const Case& c :
         {Case{2.5f, "2.5"}, Case{3.0f, "3"}, Case{0.33f, "0.33"}, Case{1000000.0f, "1000000"},
          Case{-1.5f, "-1.5"}, Case{-0.0f, "0"}, Case{0.1f, "0.1"}, Case{123.4567f, "123.4567"},
          Case{12345678.0f, "1.234568e+07"}}) {
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
    }
}

TEST_F(NumberTextTest, IntegersArePlainDigits) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c :
         {Case{-7, "-7"}, Case{0, "0"}, Case{1000000, "1000000"}, Case{INT_MIN, "-2147483648"}}) {
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
    }
}

TEST_F(NumberTextTest, AmountsKeepTheirDigitsWhileTheyFitAndNeverShowMore) {
    struct Case {
        int value;
        std::size_t width;
        const char* text;
    };
    // Shortening cuts and never rounds up: 1299999 gives 1.2M, and 999999 in width 4 gives 999K.
    // 12345 in width 4 drops its decimal because 12.3K would take five characters.
    for (const Case& c : {Case{0, 6, "0"}, Case{999999, 6, "999999"}, Case{1000000, 6, "1M"},
                          Case{1299999, 6, "1.2M"}, Case{999999999, 6, "999.9M"},
                          Case{INT_MAX, 6, "2.1B"}, Case{12345, 6, "12345"}, Case{9999, 4, "9999"},
                          Case{12345, 4, "12K"}, Case{999999, 4, "999K"}, Case{INT_MAX, 4, "2.1B"},
                          Case{-1, 6, "0"}, Case{INT_MIN, 4, "0"}}) {
        EXPECT_EQ(FormatAmount(c.value, c.width), c.text) << c.value << " in " << c.width;
    }
}

TEST_F(NumberTextTest, LevelsPastTwoDigitsAreManyAndBelowZeroNone) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : {Case{1, "1"}, Case{21, "21"}, Case{99, "99"}, Case{100, "99+"},
                          Case{INT_MAX, "99+"}, Case{-1, "0"}, Case{INT_MIN, "0"}}) {
        EXPECT_EQ(FormatLevel(c.value), c.text) << c.value;
    }
}

TEST_F(NumberTextTest, DecimalSeparatorReplacesThePointOnly) {
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatNumber(2.5f), "2,5");
    EXPECT_EQ(FormatNumber(-0.25f), "-0,25");
    EXPECT_EQ(FormatNumber(3.0f), "3");
    EXPECT_EQ(FormatNumber(1000), "1000");
    EXPECT_EQ(FormatAmount(1299999), "1,2M");
}

}  // namespace
}  // namespace engine

#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

class NumberTextTest : public testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(NumberTextTest, FloatsUseGeneralFormatWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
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

TEST_F(NumberTextTest, DecimalSeparatorReplacesThePointOnly) {
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatNumber(2.5f), "2,5");
    EXPECT_EQ(FormatNumber(-0.25f), "-0,25");
    EXPECT_EQ(FormatNumber(3.0f), "3");
    EXPECT_EQ(FormatNumber(1000), "1000");
}

}  // namespace
}  // namespace engine

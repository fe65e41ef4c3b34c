/*
 * Checks that int addition and subtraction stop at INT_MIN and INT_MAX instead of overflowing,
 * both at run time and in constant expressions.
 */
#include "engine/core/saturating.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

struct Case {
    int a, b, sum, difference;
};

// The last two rows straddle the limit: -1 - INT_MIN is exactly INT_MAX, while 0 - INT_MIN is one
// too large and is clamped.
constexpr Case kCases[] = {
    {2, 3, 5, -1},
    {-1, -1, -2, 0},
    {INT_MAX, 1, INT_MAX, INT_MAX - 1},
    {INT_MAX, INT_MAX, INT_MAX, 0},
    {INT_MAX, -1, INT_MAX - 1, INT_MAX},
    {INT_MIN, -1, INT_MIN, INT_MIN + 1},
    {INT_MIN, 1, INT_MIN + 1, INT_MIN},
    {INT_MIN, INT_MIN, INT_MIN, 0},
    {INT_MAX, INT_MIN, -1, INT_MAX},
    {INT_MIN, INT_MAX, -1, INT_MIN},
    {-1, INT_MIN, INT_MIN, INT_MAX},
    {0, INT_MIN, INT_MIN, INT_MAX},
};

TEST(SaturatingTest, StopsAtTheEndsOfInt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.a << " and " << c.b);
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference);
    }
    static_assert(SaturatingAdd(INT_MAX, 5) == INT_MAX);
    static_assert(SaturatingSub(INT_MIN, 5) == INT_MIN);
}

}  // namespace
}  // namespace engine

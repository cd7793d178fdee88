/*
 * Fixes the exact results of rounding floats to int and of turning numbers into text and back.
 * Tables hold the edge cases, and seeded random bit patterns check that parsing undoes printing. A
 * refused text gives an empty result, which tests as false.
 */
#include "engine/data/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/data/random.h"

namespace nest {
namespace {

TEST(NumbersTest, RoundsHalvesToEven) {
    // A tie goes to the even neighbour, so 4.5 gives 4 but 5.5 gives 6. Values beyond int stop at
    // its limits, and NaN gives 0.
    const std::pair<float, int> cases[] = {
        {4.5f, 4},
        {5.5f, 6},
        {-2.5f, -2},
        {-3.5f, -4},
        {0.5f, 0},
        {1.5f, 2},
        {2.4999f, 2},
        {2.5001f, 3},
        {-0.4f, 0},
        {7.0f, 7},
        {1e10f, INT_MAX},
        {-1e10f, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(NumbersTest, FloatsPrintInTheirShortestForm) {
    const std::pair<float, const char*> cases[] = {
        {5.0f, "5"},     {4.99f, "4.99"},  {0.1f, "0.1"},
        {-0.5f, "-0.5"}, {1e20f, "1e+20"}, {16777216.0f, "16777216"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatFloat(value), text);
    EXPECT_EQ(FormatDouble(0.1), "0.1");

    Random random(3);
    for (int i = 0; i < 20'000; ++i) {
        // Random bits, unlike random values in a range, reach tiny and huge exponents alike.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random.Next()));
        // NaN never equals itself, and ParseFloat refuses "inf".
        if (!std::isfinite(value) || std::fpclassify(value) == FP_SUBNORMAL) continue;
        ASSERT_EQ(ParseFloat(FormatFloat(value)), value) << FormatFloat(value);
    }
}

TEST(NumbersTest, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt(" -7 "), -7);
    EXPECT_EQ(ParseInt("+3"), 3);
    EXPECT_EQ(ParseInt("2147483647"), INT_MAX);
    // 2147483648 is INT_MAX + 1: it is refused, not wrapped or clamped.
    for (const char* bad : {"", " ", "4x", "2147483648", "1.5", "+-1", "0x10", "--1"})
        EXPECT_FALSE(ParseInt(bad)) << bad;

    EXPECT_EQ(ParseFloat("4.99"), 4.99f);
    EXPECT_EQ(ParseFloat("1e3"), 1000.0f);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    for (const char* bad : {"", "nan", "inf", "1.5.2", "4.99f", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

}  // namespace
}  // namespace nest

// The one text of a remaining time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/framework/ui_controller.h"

namespace nest {
namespace {

TEST(FormatTimeTest, EachRangeHasItsForm) {
    struct Case {
        float seconds;
        const char* text;
    };
    constexpr float kMinute = 60, kHour = 3600, kDay = 86400;
    // At most two units are shown, and the rest is cut, not rounded: 1 h 1 min 1 s gives "1h 1m".
    // A second unit of zero is left out. Seconds alone keep a trailing space, which the comparison
    // includes. A full day still reads "24h"; days start one second later.
    const Case cases[] = {
        {0, "0s "},
        {0.4f, "0s "},
        {45, "45s "},
        {59, "59s "},
        {59.9996f, "1m"},  // rounded to the millisecond
        {kMinute, "1m"},
        {61, "1m 1s"},
        {12 * kMinute + 5, "12m 5s"},
        {12 * kMinute, "12m"},
        {kHour - 1, "59m 59s"},
        {kHour, "1h"},
        {kHour + kMinute, "1h 1m"},
        {kHour + kMinute + 1, "1h 1m"},
        {5 * kHour + 3 * kMinute, "5h 3m"},
        {5 * kHour, "5h"},
        {kDay, "24h"},
        {kDay + 1, "1d"},
        {25 * kHour, "1d 1h"},
        {2 * kDay, "2d"},
        {2 * kDay + kMinute, "2d"},
        {2 * kDay + 5 * kHour, "2d 5h"},
        {400 * kDay + 23 * kHour, "400d 23h"},
        {-5, "0s "},  // a time that has passed
        {-65, "0s "},
        {std::numeric_limits<float>::quiet_NaN(), "0s "},
    };
    for (const Case& c : cases) EXPECT_EQ(UIController::FormatTime(c.seconds), c.text) << c.seconds;
    // Infinity has no agreed text; the call only has to return with something to show.
    EXPECT_FALSE(UIController::FormatTime(std::numeric_limits<float>::infinity()).empty());
}

}  // namespace
}  // namespace nest

// Time-stamp arithmetic against the synchronised clock.
#include <gtest/gtest.h>

#include <limits>

#include "app_test.h"
#include "engine/time/clock.h"
#include "foundation/timing/timer.h"
#include "online/clock/network_time.h"

namespace nest {
namespace {

class TimerTest : public testing::AppTest {};

// The test clock starts at 3/1/2027 12:00:00 PM.
TEST_F(TimerTest, AddSecondsToReadsTolerantlyAndFallsBackToNow) {
    // The expected column is in the month-first, twelve-hour form even where the start is ISO
    // text, so input and output formats are independent.
    struct Case {
        const char* start;
        float seconds;
        const char* expected;
    };
    // Text that cannot be read as a date counts from the clock's noon: the empty string plus 60
    // gives 12:01:00 PM, and the bare number plus 30 gives 12:00:30 PM.
    const Case cases[] = {
        {"3/1/2027 12:00:00 PM", 90, "3/1/2027 12:01:30 PM"},
        {"2027-03-01T12:00:00Z", 86400, "3/2/2027 12:00:00 PM"},
        {"  3/1/2027 11:59:00 PM  ", 60, "3/2/2027 12:00:00 AM"},
        {"3/1/2027 12:00:00 PM", -3600, "3/1/2027 11:00:00 AM"},
        {"", 60, "3/1/2027 12:01:00 PM"},
        {"not a date", 0, "3/1/2027 12:00:00 PM"},
        {"1700000000", 30, "3/1/2027 12:00:30 PM"},  // a bare number is no date
    };
    for (const Case& c : cases) EXPECT_EQ(Timer::AddSecondsTo(c.start, c.seconds), c.expected) << c.start;
}

TEST_F(TimerTest, CalcSecondsUntilTruncatesTowardZeroAndRejectsBadText) {
    EXPECT_EQ(Timer::CalcSecondsUntil("3/1/2027 12:00:10.7 PM"), 10);
    // 11:59:49.3 lies 10.7 seconds before noon. Truncation gives -10, where rounding down would
    // give -11.
    EXPECT_EQ(Timer::CalcSecondsUntil("3/1/2027 11:59:49.3 AM"), -10);
    EXPECT_EQ(Timer::CalcSecondsUntil("3/1/2027 12:00:00 PM"), 0);
    EXPECT_EQ(Timer::CalcSecondsUntil("3/8/2027 12:00:00 PM"), 7 * 86400);
    // Year 1 is roughly 64 billion seconds back, far outside an int, so the result is held at the
    // lowest int instead of wrapping.
    EXPECT_EQ(Timer::CalcSecondsUntil("1/1/0001 12:00:00 AM"), std::numeric_limits<int>::min());
    // Bad text throws here, while AddSecondsTo falls back to now.
    EXPECT_THROW(Timer::CalcSecondsUntil(""), TimeStampError);
    EXPECT_THROW(Timer::CalcSecondsUntil("tomorrow"), TimeStampError);
}

TEST_F(TimerTest, HasSecondsElapsedCountsFromTheStartOrFromNow) {
    // Exactly 60 seconds have passed, so the limit itself counts as elapsed.
    EXPECT_TRUE(Timer::HasSecondsElapsed("3/1/2027 11:59:00 AM", 60));
    EXPECT_FALSE(Timer::HasSecondsElapsed("3/1/2027 11:59:00 AM", 61));
    EXPECT_TRUE(Timer::HasSecondsElapsed("3/1/2027 12:00:00 PM", 0));
    // An unreadable start is taken as now: zero seconds have passed, but not one.
    EXPECT_TRUE(Timer::HasSecondsElapsed("garbage", 0));
    EXPECT_FALSE(Timer::HasSecondsElapsed("garbage", 1));
}

TEST_F(TimerTest, AFreeSpinCountdownFollowsTheClock) {
    const std::string lastSpin = NetworkTime::Now().ToString();
    const std::string next = Timer::AddSecondsTo(lastSpin, 4 * 3600);
    EXPECT_EQ(Timer::CalcSecondsUntil(next), 4 * 3600);
    // The text in next stays fixed and the clock alone moves, so one hour away leaves 4 - 1 = 3
    // hours.
    GetApp().GetClock().Away(3600);
    EXPECT_EQ(Timer::CalcSecondsUntil(next), 3 * 3600);
    EXPECT_FALSE(Timer::HasSecondsElapsed(lastSpin, 4 * 3600));
    GetApp().GetClock().Away(3 * 3600);
    EXPECT_TRUE(Timer::HasSecondsElapsed(lastSpin, 4 * 3600));
    EXPECT_EQ(Timer::CalcSecondsUntil(next), 0);
}

}  // namespace
}  // namespace nest

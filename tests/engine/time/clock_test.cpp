/*
 * Covers the two kinds of clock. One built from a tick count moves only when told to, so its times
 * can be compared exactly; one built without arguments follows the system and is compared within
 * margins.
 */
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace nest {
namespace {

TEST(ClockTest, ManualClockMovesOnlyByFramesAndAway) {
    const DateTime start = DateTime::FromParts(2021, 12, 2);
    Clock clock(start.ticks);
    ASSERT_TRUE(clock.IsManual());

    clock.BeginFrame(0.5);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.5f);
    clock.timeScale = 2;
    clock.BeginFrame(0.5);
    // The scale applies from this frame on: game time is 0.5 + 0.5 * 2 = 1.5, while unscaled time
    // is 1.0.
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(clock.GameTime(), 1.5);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 1.0);

    // In the background game and unscaled time stand still; real and device time go on.
    clock.BeginFrame(2.0, true);
    EXPECT_EQ(clock.DeltaTime(), 0);
    EXPECT_EQ(clock.UnscaledDeltaTime(), 0);
    EXPECT_DOUBLE_EQ(clock.GameTime(), 1.5);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 1.0);
    // Counts the background frame too: 0.5 + 0.5 + 2.0.
    EXPECT_DOUBLE_EQ(clock.RealTimeSinceStart(), 3.0);

    clock.Away(3600);
    EXPECT_DOUBLE_EQ(clock.GameTime(), 1.5);
    EXPECT_DOUBLE_EQ(clock.RealTimeSinceStart(), 3603.0);
    EXPECT_EQ(clock.UtcNow(), start.AddSeconds(3603));
    // A manual clock has no time zone offset, so results don't depend on the machine.
    EXPECT_EQ(clock.LocalNow(), clock.UtcNow());
}

TEST(ClockTest, RealClockFollowsTheSystem) {
    Clock clock;
    ASSERT_FALSE(clock.IsManual());
    const double systemNow =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(clock.UtcNow().ToUnixSeconds(), systemNow, 1.0);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_TRUE(localtime_r(&now, &local));
    // The margin covers the moments that pass between the separate readings.
    EXPECT_NEAR(SecondsBetweenExact(clock.UtcNow(), clock.LocalNow()), static_cast<double>(local.tm_gmtoff),
                1.0);

    clock.BeginFrame(0.25);
    EXPECT_DOUBLE_EQ(clock.GameTime(), 0.25);
    EXPECT_GE(clock.RealTimeSinceStart(), 0.0);
    EXPECT_LT(clock.RealTimeSinceStart(), 5.0);  // not moved by the frame's dt
}

}  // namespace
}  // namespace nest

#include "online/clock/network_time.h"

#include <gtest/gtest.h>

#include "../server/online_server_test.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "online/server/nakama_controller.h"
#include "services/service_error.h"

namespace nest {
namespace {

class NetworkTimeTest : public testing::OnlineServerTest {
protected:
    void Sync() {
        Await(NakamaController::Instance().InitializeAsync());
        Await(NetworkTime::Instance().SyncTimeAsync());
    }
    /// Starts again at `time` with the clock on the device's local time, so that `Now` is exact.
    void StartAt(DateTime time) {
        GetApp().GetPreferences().SetInt(NetworkTime::kUseLocalTimePref, 1);
        options_.startUtcTicks = time.ticks;
        RestartDevice();
    }
    DateTime Start() const { return DateTime{*options_.startUtcTicks}; }
};

/// Within the frame that a server reply takes to arrive.
void ExpectSameTime(DateTime actual, DateTime expected) {
    EXPECT_NEAR(SecondsBetweenExact(expected, actual), 0.0, 0.02)
        << actual.ToIso() << " vs " << expected.ToIso();
}

TEST_F(NetworkTimeTest, TheClockIsTheServersTimePlusTheRealTimeSinceAndCountsTheBackground) {
    Frames(60);  // a second of real time before the clock is first read
    // Unsynchronised, it counts the whole run on top of the time it was first read.
    ExpectSameTime(NetworkTime::Now(), Start().AddSeconds(2));
    EXPECT_EQ(NetworkTime::ResultsProcessed(), -1);

    Sync();
    EXPECT_EQ(NetworkTime::ResultsProcessed(), 1);
    const DateTime synced = NetworkTime::SyncedResult();
    ExpectSameTime(synced, GetApp().GetClock().UtcNow());
    ExpectSameTime(NetworkTime::Now(), synced);

    Frames(30);
    GetApp().GetClock().Away(3600);
    ExpectSameTime(NetworkTime::Now(), synced.AddSeconds(3600.5));
    EXPECT_FALSE(NetworkTime::Instance().UseLocalTime);
}

TEST_F(NetworkTimeTest, AFailedRequestFailsTheSyncAndLeavesTheMarkOfTheLogin) {
    Switches().SetFailing(ServiceName::Server, true);
    ExpectError("Unable to Authenticate User");
    ExpectError("Unable to Authenticate User");
    Await(NakamaController::Instance().InitializeAsync());
    EXPECT_THROW(Await(NetworkTime::Instance().SyncTimeAsync()), ServiceError);
    EXPECT_EQ(NetworkTime::ResultsProcessed(), 0);
}

TEST_F(NetworkTimeTest, ServerTextsKeepTheirZone) {
    EXPECT_EQ(NetworkTime::ParseServerTime("2027-03-01T09:30:00Z"), DateTime::FromParts(2027, 3, 1, 9, 30));
    EXPECT_EQ(NetworkTime::ParseServerTime("2027-03-01T09:30:00.250Z"),
              DateTime::FromParts(2027, 3, 1, 9, 30, 0, 250));
    // The device here runs on UTC, so an offset's local time is its UTC time.
    EXPECT_EQ(NetworkTime::ParseServerTime("2027-03-01T11:30:00+02:00"),
              DateTime::FromParts(2027, 3, 1, 9, 30));
    EXPECT_EQ(NetworkTime::ParseServerTime("2027-03-01T09:30:00"), DateTime::FromParts(2027, 3, 1, 9, 30));
    EXPECT_EQ(NetworkTime::ParseServerTime(" 3/1/2027 9:30:00 AM "), DateTime::FromParts(2027, 3, 1, 9, 30));
    EXPECT_FALSE(NetworkTime::ParseServerTime("1772357400").has_value());
    EXPECT_FALSE(NetworkTime::ParseServerTime("").has_value());
}

TEST_F(NetworkTimeTest, TheDailyResetFallsAtTenOfTheClock) {
    struct Case {
        int hour, minute, second, millisecond;
        int expected;
    };
    const Case cases[] = {
        {9, 59, 57, 500, 2},      // 2.5 s left, truncated
        {9, 59, 58, 500, 86400},  // 1.5 s left: under 2 counts as a whole day
        {10, 0, 0, 500, 86399},   // just past: tomorrow's
        {23, 0, 0, 500, 11 * 3600 - 1},
        {0, 0, 0, 0, 10 * 3600},
    };
    for (const Case& c : cases) {
        StartAt(DateTime::FromParts(2027, 3, 1, c.hour, c.minute, c.second, c.millisecond));
        ASSERT_TRUE(NetworkTime::Instance().UseLocalTime);
        EXPECT_EQ(NetworkTime::GetSecondsToDailyReset(), c.expected)
            << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST_F(NetworkTimeTest, AServerTimeInUtcPutsTheResetAtTenUtc) {
    options_.startUtcTicks = DateTime::FromParts(2027, 3, 1, 9, 0).ticks;
    RestartDevice();
    Sync();
    const DateTime now = NetworkTime::Now();
    EXPECT_EQ(NetworkTime::GetSecondsToDailyReset(),
              SecondsBetween(now, DateTime::FromParts(2027, 3, 1, 10)));
}

TEST_F(NetworkTimeTest, TheDebugSwitchFollowsTheDeviceClockFromTheNextStart) {
    EXPECT_FALSE(NetworkTime::Instance().UseLocalTime);
    GetApp().GetPreferences().SetInt(NetworkTime::kUseLocalTimePref, 1);
    EXPECT_FALSE(NetworkTime::Instance().UseLocalTime);
    RestartDevice();
    Sync();
    GetApp().GetClock().Away(100);
    ExpectSameTime(NetworkTime::Now(), GetApp().GetClock().LocalNow());
    EXPECT_EQ(NetworkTime::ResultsProcessed(), 1);
}

}  // namespace
}  // namespace nest

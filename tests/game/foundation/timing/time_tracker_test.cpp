// Stored expiry times turned into callbacks: missed periods, boundaries, re-arming from a handler.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app_test.h"
#include "engine/core/app.h"
#include "engine/time/clock.h"
#include "foundation/timing/time_tracker.h"
#include "online/clock/network_time.h"

namespace nest {
namespace {

class TimeTrackerTest : public testing::AppTest {
protected:
    /// An expiry `seconds` from now, as owners store it.
    static std::string In(double seconds) { return NetworkTime::Now().AddSeconds(seconds).ToString(); }
    /// Subscribes the journal and arms the tracker.
    void Arm(const std::string& expiry, float period) {
        tracker_.OnTimeExpired.Add(owner_, [this](int multi) { raised_.push_back(multi); });
        tracker_.CheckTimePassed(expiry, period);
    }
    /// Runs the game for `seconds` of game time in frames of `step` seconds.
    void Run(double seconds, double step = 0.25) { Frames(static_cast<int>(seconds / step + 0.5), step); }

    Lifetime owner_;
    TimeTracker tracker_;
    std::vector<int> raised_;
};

TEST_F(TimeTrackerTest, AFutureExpiryFiresAtItsWholeSecondThenEveryPeriod) {
    Arm("3/1/2027 12:00:10.7 PM", 60);  // the test clock starts at noon
    EXPECT_TRUE(raised_.empty());
    Run(9.75);
    EXPECT_TRUE(raised_.empty());
    Run(0.25);
    EXPECT_EQ(raised_, (std::vector<int>{1}));
    Run(59.75);
    EXPECT_EQ(raised_.size(), 1u);
    Run(0.25);
    Run(60);
    EXPECT_EQ(raised_, (std::vector<int>{1, 1, 1}));
}

TEST_F(TimeTrackerTest, MissedPeriodsAreReportedAtOnceThenTheNextBoundaryFollows) {
    struct Case {
        double overdue;
        int multi;
        double next;
    };
    const Case cases[] = {
        {0, 1, 60},    // exactly now counts as expired
        {59, 1, 1},    // less than a period
        {60, 1, 60},   //
        {119, 1, 1},   // one to two periods also give 1
        {150, 2, 30},  //
        {99 * 60 + 30, 99, 30},
        {100 * 60, 100, 60},
        {365.0 * 86400, 100, 60},  // a year gives at most 100
    };
    for (const Case& c : cases) {
        TimeTracker tracker;
        std::vector<int> raised;
        tracker.OnTimeExpired.Add(owner_, [&](int multi) { raised.push_back(multi); });
        tracker.CheckTimePassed(In(-c.overdue), 60);
        EXPECT_EQ(raised, (std::vector<int>{c.multi})) << c.overdue;
        EXPECT_DOUBLE_EQ(tracker.SecondsToNext(), c.next) << c.overdue;
    }
    Arm(In(-150), 60);
    Run(29.75);
    EXPECT_EQ(raised_, (std::vector<int>{2}));
    Run(0.25);
    Run(60);
    EXPECT_EQ(raised_, (std::vector<int>{2, 1, 1}));
}

TEST_F(TimeTrackerTest, ARemainderLongerThanThePeriodFiresAfterOneSecond) {
    Arm(In(3 * 3600), 3600);
    Run(0.75);
    EXPECT_TRUE(raised_.empty());
    Run(0.25);
    EXPECT_EQ(raised_, (std::vector<int>{1}));
    Run(3600, 1);
    EXPECT_EQ(raised_, (std::vector<int>{1, 1}));
}

TEST_F(TimeTrackerTest, UnreadableExpiryCountsAsNow) {
    ExpectError("Can't parse - Setting Expire to now");
    Arm("", 60);
    EXPECT_EQ(raised_, (std::vector<int>{1}));
    EXPECT_EQ(tracker_.TimeExpire, NetworkTime::Now());
    EXPECT_DOUBLE_EQ(tracker_.SecondsToNext(), 60);
}

TEST_F(TimeTrackerTest, CountdownsRunOnGameTimeAndAFocusRecheckCatchesUp) {
    const std::string expiry = In(60);
    Arm(expiry, 60);
    GetApp().SetFocus(false);
    GetApp().GetClock().Away(120);
    Run(30);  // real time goes on in the background, game time does not
    EXPECT_TRUE(raised_.empty());
    GetApp().SetFocus(true);
    tracker_.CheckTimePassed(expiry, 60);
    EXPECT_EQ(raised_, (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(tracker_.SecondsToNext(), 30);
}

// A daily reset stores the next reset time and arms again from its handler; the tracker must not then
// start its own countdown over it, which would reset the day a second time.
TEST_F(TimeTrackerTest, AHandlerThatRearmsKeepsItsOwnCountdown) {
    constexpr float kDay = 86400;
    tracker_.OnTimeExpired.Add(owner_, [this](int multi) {
        raised_.push_back(multi);
        tracker_.CheckTimePassed(In(kDay), kDay);
    });
    tracker_.CheckTimePassed(In(-3600), kDay);
    EXPECT_EQ(raised_, (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(tracker_.SecondsToNext(), kDay);
    Run(kDay - 1, 1);
    EXPECT_EQ(raised_.size(), 1u);
    Run(1);
    EXPECT_EQ(raised_.size(), 2u);
    EXPECT_DOUBLE_EQ(tracker_.SecondsToNext(), kDay);
}

TEST_F(TimeTrackerTest, AHandlerThatRearmsAtTheFirstBoundaryKeepsItsOwnCountdown) {
    tracker_.OnTimeExpired.Add(owner_, [this](int multi) {
        raised_.push_back(multi);
        if (raised_.size() == 1) tracker_.CheckTimePassed(In(50), 100);
    });
    tracker_.CheckTimePassed(In(10), 100);
    Run(10);
    EXPECT_EQ(raised_.size(), 1u);
    Run(49.75);
    EXPECT_EQ(raised_.size(), 1u);
    Run(0.25);
    EXPECT_EQ(raised_.size(), 2u);
    Run(99.75);  // then once a period from the new boundary, and nothing from the old one
    EXPECT_EQ(raised_.size(), 2u);
    Run(0.25);
    EXPECT_EQ(raised_.size(), 3u);
}

TEST_F(TimeTrackerTest, AHandlerThatKillsTheTrackerEndsIt) {
    for (const double expiry : {-30.0, 5.0}) {
        TimeTracker tracker;
        int raised = 0;
        tracker.OnTimeExpired.Add(owner_, [&](int) {
            ++raised;
            tracker.KillTimer();
        });
        tracker.CheckTimePassed(In(expiry), 60);
        Run(200);
        EXPECT_EQ(raised, 1) << expiry;
        EXPECT_FALSE(tracker.IsCounting()) << expiry;
        EXPECT_FALSE(tracker.OnTimeExpired.HasListeners()) << expiry;
    }
}

TEST_F(TimeTrackerTest, WithoutAPeriodItRaisesOnceAtExpiryAndStops) {
    for (const float period : {0.0f, -5.0f}) {
        for (const double expiry : {-500.0, 0.0, 5.0}) {
            TimeTracker tracker;
            std::vector<int> raised;
            tracker.OnTimeExpired.Add(owner_, [&](int multi) { raised.push_back(multi); });
            tracker.CheckTimePassed(In(expiry), period);
            if (expiry > 0) {
                EXPECT_TRUE(raised.empty());
                Run(expiry);
            }
            Run(100);
            EXPECT_EQ(raised, (std::vector<int>{1})) << period << " " << expiry;
            EXPECT_FALSE(tracker.IsCounting());
        }
    }
}

TEST_F(TimeTrackerTest, KillForgetsTheListenersAndANewCheckReplacesTheCountdown) {
    Arm(In(10), 60);
    tracker_.CheckTimePassed(In(30), 60);
    Run(29.75);
    EXPECT_TRUE(raised_.empty());
    Run(0.25);
    EXPECT_EQ(raised_.size(), 1u);

    tracker_.KillTimer();
    EXPECT_FALSE(tracker_.IsCounting());
    tracker_.CheckTimePassed(In(-10), 60);
    Run(120);
    EXPECT_EQ(raised_.size(), 1u);
}

TEST_F(TimeTrackerTest, ATrackerGoneWithItsOwnerRaisesNothingMore) {
    auto tracker = std::make_unique<TimeTracker>();
    int raised = 0;
    tracker->OnTimeExpired.Add(owner_, [&](int) {
        ++raised;
        tracker.reset();  // the owner ends the timed thing and drops its tracker
    });
    tracker->CheckTimePassed(In(-1), 60);
    EXPECT_EQ(raised, 1);
    Run(120);
    EXPECT_EQ(raised, 1);

    auto second = std::make_unique<TimeTracker>();
    second->OnTimeExpired.Add(owner_, [&](int) { ++raised; });
    second->CheckTimePassed(In(5), 60);
    second.reset();
    Run(120);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace nest

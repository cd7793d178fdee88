/*
 * Raises OnTimeExpired when a given moment passes and then once per MaxTime, catching up on
 * periods missed before the call. CheckTimePassed arms it; a one-shot countdown leads to
 * OnCountdownEnded, which starts the repeating timer. Handlers may rearm, kill or destroy the
 * tracker, so code that goes on after a raise first checks RaiseAndCheckRearmed.
 */
#include "foundation/timing/time_tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/data/log.h"
#include "online/clock/network_time.h"

namespace nest {

void TimeTracker::CheckTimePassed(std::string_view time, float maxTime) {
    ++arms_;
    MaxTime = maxTime;
    const DateTime now = NetworkTime::Now();
    if (const std::optional<DateTime> parsed = DateTime::Parse(time)) {
        TimeExpire = *parsed;
    } else {
        TimeExpire = now;
        LogError("Can't parse - Setting Expire to now");
    }
    const std::int64_t s = SecondsBetween(now, TimeExpire);
    // Still at least a whole second ahead: nothing is raised yet.
    if (s >= 1) {
        StartCountdown(static_cast<double>(s));
        return;
    }
    if (MaxTime <= 0) {
        // Without a period there is nothing to repeat: one raise for the expiry, then idle.
        timer_.Kill();
        RaiseAndCheckRearmed(1);
        return;
    }
    const double overdue = -static_cast<double>(s);
    const double periods = std::floor(overdue / MaxTime);
    // At least one raise even when less than a full period is overdue, and at most kMaxMulti.
    const int multi = static_cast<int>(std::clamp(periods, 1.0, static_cast<double>(kMaxMulti)));
    if (RaiseAndCheckRearmed(multi)) return;
    // Keeps the original rhythm, using the unclamped period count. With MaxTime 60 and 150 seconds
    // overdue, `multi` is 2 and the next countdown is 60 - (150 - 120) = 30 seconds.
    StartCountdown(MaxTime - (overdue - periods * MaxTime));
}

void TimeTracker::KillTimer() {
    // Counts as a rearm, so a raise in progress does not start a new timer after the kill.
    ++arms_;
    OnTimeExpired.Clear();
    timer_.Kill();
}

void TimeTracker::StartCountdown(double timeLeft) {
    timer_.Kill();
    // A wait longer than one period is cut to 1 second; without a period any length is accepted.
    if (MaxTime > 0 && timeLeft > MaxTime) {
        LogWarning("Time Left ({}) greater than Max Time ({}). Setting to 1", static_cast<float>(timeLeft),
                   MaxTime);
        timeLeft = 1;
    }
    timer_ = App::Current().GetTimers().After(*this, timeLeft, [this] { OnCountdownEnded(); });
}

void TimeTracker::OnCountdownEnded() {
    // Must come before the raise: afterwards it could kill a timer that a handler has just
    // started.
    timer_.Kill();
    if (RaiseAndCheckRearmed(1) || MaxTime <= 0) return;
    timer_ = App::Current().GetTimers().Every(*this, MaxTime, [this] { OnPeriodEnded(); });
}

void TimeTracker::OnPeriodEnded() {
    RaiseAndCheckRearmed(1);
}

bool TimeTracker::RaiseAndCheckRearmed(int multi) {
    const unsigned arms = arms_;
    const Watch alive = GetWatch();
    // The order in the return matters: `arms_` is a member and may be read only once the tracker
    // is known to be alive.
    OnTimeExpired(multi);
    // A handler may also have destroyed the tracker's owner, and with it the tracker.
    return !alive.Alive() || arms_ != arms;
}

}  // namespace nest

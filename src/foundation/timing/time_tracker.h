#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/timers.h"
#include "engine/time/date_time.h"

namespace nest {

/// Turns a stored expiry time and a period into callbacks: at once for the periods already missed
/// (with their count), then at the next period boundary, then once per period of game time.
///
/// Countdowns stand still while the app is in the background, so owners call `CheckTimePassed` again
/// when the game regains focus. A handler may re-arm or kill the tracker; the tracker then leaves it so.
class TimeTracker {
public:
    using TimExpiredDelegate = Event<int>;

    /// The most periods one raise stands for.
    static constexpr int kMaxMulti = 100;

    TimeTracker() = default;
    TimeTracker(const TimeTracker&) = delete;
    TimeTracker& operator=(const TimeTracker&) = delete;

    /// Raised with the number of periods it stands for (1 to 100). Subscribe before the first check.
    TimExpiredDelegate OnTimeExpired;
    /// The expiry time read by the last `CheckTimePassed`.
    DateTime TimeExpire;
    /// The period, in seconds.
    float MaxTime = 0;

    /// Arms the tracker for expiry `time` (a time-stamp text; now when it cannot be read) and a period
    /// of `maxTime` seconds. When it has expired, `OnTimeExpired` is raised at once with the periods
    /// missed. With a period of 0 or less the tracker raises 1 once, at expiry, and stops.
    void CheckTimePassed(std::string_view time, float maxTime);
    /// Removes every listener and stops the countdown.
    void KillTimer();
    /// Whether a countdown runs.
    bool IsCounting() const { return timer_.Active(); }
    /// Seconds of game time until the next raise; 0 when no countdown runs.
    double SecondsToNext() const { return timer_.Remaining(); }

    /// Its countdowns end with it.
    Watch GetWatch() const { return life_.GetWatch(); }

private:
    void StartCountdown(double timeLeft);
    void OnCountdownEnded();
    void OnPeriodEnded();
    /// Raises `multi` and tells whether a handler re-armed or killed the tracker meanwhile.
    bool RaiseAndCheckRearmed(int multi);

    Lifetime life_;
    TimerHandle timer_;
    /// Counts arms and kills, so that a raise can tell whether its handler did either.
    unsigned arms_ = 0;
};

}  // namespace nest

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace nest {

/// A time-stamp text that cannot be read where one is required.
class TimeStampError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Arithmetic on the time-stamp texts that timed things keep in saves, against the synchronised clock
/// (`NetworkTime::Now`). Texts are `DateTime` texts; reading them is tolerant (ISO 8601 too).
class Timer {
public:
    /// `startTime` (now when it cannot be read) plus `secondsToAdd`, as text.
    static std::string AddSecondsTo(std::string_view startTime, float secondsToAdd);
    /// Whole seconds from now to `targetTime`, truncated toward zero and negative once it has passed.
    /// Throws `TimeStampError` when the text cannot be read; pass texts made by `AddSecondsTo`.
    static int CalcSecondsUntil(std::string_view targetTime);
    /// Whether at least `secondsToWait` seconds have passed since `startTime` (now when it cannot be read).
    static bool HasSecondsElapsed(std::string_view startTime, int secondsToWait);
};

}  // namespace nest

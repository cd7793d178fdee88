/*
 * Each call parses the saved text afresh and measures it against the synchronised clock; nothing
 * is kept between calls.
 */
#include "foundation/timing/timer.h"

#include <algorithm>
#include <limits>

#include "online/clock/network_time.h"

namespace nest {

std::string Timer::AddSecondsTo(std::string_view startTime, float secondsToAdd) {
    const DateTime start = DateTime::Parse(startTime).value_or(NetworkTime::Now());
    return start.AddSeconds(secondsToAdd).ToString();
}

int Timer::CalcSecondsUntil(std::string_view targetTime) {
    const std::optional<DateTime> target = DateTime::Parse(targetTime);
    if (!target) throw TimeStampError("not a time stamp: \"" + std::string(targetTime) + "\"");
    const std::int64_t seconds = SecondsBetween(NetworkTime::Now(), *target);
    // Clamped before the narrowing, so a very distant stamp gives the int limit instead of a
    // wrapped count.
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Timer::HasSecondsElapsed(std::string_view startTime, int secondsToWait) {
    // One clock reading serves as both now and the fallback start, so an unreadable text gives
    // zero elapsed.
    const DateTime now = NetworkTime::Now();
    const DateTime start = DateTime::Parse(startTime).value_or(now);
    return SecondsBetweenExact(start, now) >= secondsToWait;
}

}  // namespace nest

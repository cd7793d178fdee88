/*
 * Keeps two kinds of time: totals that `BeginFrame` adds up frame by frame, and real or device
 * time worked out when asked. Deltas hold their value until the next `BeginFrame`. A manual clock
 * derives real time from `manualReal_`, a real one from the system clocks.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <ctime>

namespace nest {

namespace {

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// `manual_` is declared first, so it is already set when `startMonotonic_` is chosen.
Clock::Clock(std::optional<std::int64_t> fixedStartUtcTicks)
    : manual_(fixedStartUtcTicks.has_value()),
      manualStartUtcTicks_(fixedStartUtcTicks.value_or(0)),
      startMonotonic_(manual_ ? 0 : MonotonicSeconds()) {}

void Clock::BeginFrame(double dt, bool inBackground) {
    if (!(dt > 0)) dt = 0;  // a clock never runs backwards, and NaN is no time at all
    // Real time takes `dt` before the background test, so a manual device clock goes on while game
    // time is held.
    if (manual_) manualReal_ += dt;
    unscaledDeltaTime_ = inBackground ? 0.0f : static_cast<float>(dt);
    deltaTime_ = unscaledDeltaTime_ * timeScale;
    unscaledTime_ += unscaledDeltaTime_;
    gameTime_ += deltaTime_;
}

double Clock::RealTimeSinceStart() const {
    return manual_ ? manualReal_ : MonotonicSeconds() - startMonotonic_;
}

DateTime Clock::UtcNow() const {
    if (manual_) return DateTime{manualStartUtcTicks_}.AddSeconds(manualReal_);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
}

DateTime Clock::LocalNow() const {
    const DateTime utc = UtcNow();
    if (manual_) return utc;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return utc;
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Clock::Away(double seconds) {
    if (manual_ && seconds > 0) manualReal_ += seconds;
}

}  // namespace nest

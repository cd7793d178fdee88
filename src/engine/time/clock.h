#pragma once

#include <cstdint>
#include <optional>

#include "engine/time/date_time.h"

namespace nest {

/// Every time the game reads comes from here: game time (follows the time scale and stands still in
/// the background), unscaled time, real time since start, and the device's UTC and local clocks.
/// Started with a fixed time it is manual: it moves only by frames and `Away`, so tests and the
/// driver are repeatable.
class Clock {
public:
    /// `fixedStartUtcTicks` set: a manual clock starting then, in UTC+0 local time.
    explicit Clock(std::optional<std::int64_t> fixedStartUtcTicks = std::nullopt);

    bool IsManual() const { return manual_; }

    /// Starts a frame of `dt` real seconds. In the background game time stands still.
    void BeginFrame(double dt, bool inBackground = false);

    double GameTime() const { return gameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealTimeSinceStart() const;
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale = 1.0f;

    DateTime UtcNow() const;
    DateTime LocalNow() const;

    /// Manual clocks only (a real clock ignores it): the device was away for `seconds`; real and device
    /// clocks move, game and unscaled time do not.
    void Away(double seconds);

private:
    bool manual_;
    std::int64_t manualStartUtcTicks_ = 0;  // device time is this plus the manual real time
    double manualReal_ = 0;
    double startMonotonic_ = 0;
    double gameTime_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
};

}  // namespace nest

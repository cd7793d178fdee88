#pragma once

#include <optional>

namespace nest {

/// The kinds of vibration the haptics library plays.
enum class HapticPattern {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    Failure,
    Success,
    Warning,
    Selection,
};

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticPattern pattern) = 0;
    /// Stops whatever is vibrating.
    virtual void StopAll() = 0;
    /// The pattern played last, nothing before the first.
    virtual std::optional<HapticPattern> LastPattern() const = 0;
};

}  // namespace nest

#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/data/json.h"

namespace nest {

/// The answer of the app-analytics service's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

/// The app-analytics service: named events, with or without parameters.
class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;
    /// Checks (and mends) what the service needs; it may be used once this answers `Available`.
    virtual Reply<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual bool IsAvailable() const = 0;
    /// `params` an object, or null for none. Dropped with a warning while the service is unavailable.
    virtual void LogEvent(std::string name, JsonValue params = {}) = 0;
};

}  // namespace nest

#pragma once

#include <string>

#include "services/analytics/analytics_event.h"

namespace nest {

/// The product-analytics service: named events with parameters, for one user id.
class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;
    /// Starts recording for `userId`; events recorded before this are dropped with a warning.
    virtual void StartSdk(std::string userId) = 0;
    virtual bool IsStarted() const = 0;
    virtual void RecordEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace nest

#pragma once

#include "services/analytics/app_analytics.h"

namespace nest {

class AnalyticsLog;
class ServiceQueue;

/// The app-analytics stand-in: its dependencies are always there, and each event goes to the
/// analytics log.
class LocalAppAnalytics : public AppAnalytics {
public:
    LocalAppAnalytics(AnalyticsLog& log, ServiceQueue& queue) : log_(log), queue_(queue) {}

    Reply<DependencyStatus> CheckAndFixDependencies() override;
    bool IsAvailable() const override { return available_; }
    void LogEvent(std::string name, JsonValue params) override;

private:
    AnalyticsLog& log_;
    ServiceQueue& queue_;
    bool available_ = false;
};

}  // namespace nest

#pragma once

#include <string>

#include "services/analytics/product_analytics.h"

namespace nest {

class AnalyticsLog;

/// The product-analytics stand-in: writes each event to the analytics log.
class LocalProductAnalytics : public ProductAnalytics {
public:
    explicit LocalProductAnalytics(AnalyticsLog& log) : log_(log) {}

    void StartSdk(std::string userId) override;
    bool IsStarted() const override { return started_; }
    void RecordEvent(const AnalyticsEvent& event) override;

private:
    AnalyticsLog& log_;
    bool started_ = false;
};

}  // namespace nest

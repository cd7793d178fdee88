#pragma once

#include <deque>
#include <optional>
#include <variant>

#include "services/analytics/attribution.h"

namespace nest {

class AnalyticsLog;
class DataFolder;
class ServiceQueue;

/// The attribution stand-in: keeps what is tracked before `Start` and writes it, in order, to the
/// analytics log once started. Its install is organic; the attribution is reported on the first
/// start in a data folder and remembered there.
class LocalAttribution : public Attribution {
public:
    static constexpr const char* kFileName = "Attribution.json";
    /// What waits for the start at most; the oldest goes first beyond it.
    static constexpr std::size_t kMaxWaiting = 1000;

    LocalAttribution(AnalyticsLog& log, DataFolder& folder, ServiceQueue& queue);

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return started_; }
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    std::optional<AttributionRecord> GetAttribution() const override { return attribution_; }

private:
    using Waiting = std::variant<AttributionEvent, AdRevenueRecord>;
    void Wait(Waiting item);
    void Send(const AttributionEvent& event);
    void Send(const AdRevenueRecord& record);

    AnalyticsLog& log_;
    DataFolder& folder_;
    ServiceQueue& queue_;
    bool started_ = false;
    std::deque<Waiting> waiting_;
    std::optional<AttributionRecord> attribution_;
};

}  // namespace nest

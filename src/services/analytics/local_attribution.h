#pragma once

#include <deque>
#include <optional>
#include <variant>

#include "services/analytics/attribution.h"

namespace nest {

class AnalyticsLog;
class DataFolder;
class ServiceQueue;
class ServiceSwitches;

/// The attribution stand-in: keeps what is tracked before `Start` and writes it, in order, to the
/// analytics log once started. Its install is organic; the attribution is reported on the first
/// start in a data folder and remembered there. Purchase verification answers as the driver's switch
/// says: passed, failed, unknown, not verified, without a state, late or never.
class LocalAttribution : public Attribution {
public:
    static constexpr const char* kFileName = "Attribution.json";
    /// What waits for the start at most; the oldest goes first beyond it.
    static constexpr std::size_t kMaxWaiting = 1000;

    /// How long a `late` verification takes, in seconds.
    static constexpr double kLateVerificationSeconds = 4;

    LocalAttribution(AnalyticsLog& log, DataFolder& folder, ServiceQueue& queue,
                     const ServiceSwitches& switches);

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return started_; }
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    std::optional<AttributionRecord> GetAttribution() const override { return attribution_; }
    void VerifyAndroidPurchase(const std::string& productId, const std::string& purchaseToken,
                               const std::string& developerPayload,
                               std::function<void(const PurchaseVerificationResult&)> callback,
                               const std::string& callbackObject) override;

private:
    using Waiting = std::variant<AttributionEvent, AdRevenueRecord>;
    void Wait(Waiting item);
    void Send(const AttributionEvent& event);
    void Send(const AdRevenueRecord& record);

    AnalyticsLog& log_;
    DataFolder& folder_;
    ServiceQueue& queue_;
    const ServiceSwitches& switches_;
    bool started_ = false;
    std::deque<Waiting> waiting_;
    std::optional<AttributionRecord> attribution_;
};

}  // namespace nest

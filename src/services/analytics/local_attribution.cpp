/*
 * Records attribution events, ad revenue and purchase checks in the analytics log, and keeps the
 * install's attribution in a file of the data folder. Tracked items go through Wait until Start
 * has been called and through Send afterwards. Purchase checks do not depend on Start; their
 * answer is chosen by the mode of the `Verify` switch.
 */
#include "services/analytics/local_attribution.h"

#include "engine/data/data_folder.h"
#include "engine/data/log.h"
#include "engine/data/record.h"
#include "services/analytics/analytics_log.h"
#include "services/service_queue.h"
#include "services/service_switches.h"

namespace nest {

namespace {
/// The stored attribution.
struct SavedAttribution {
    // Only these three fields are stored; the others of an AttributionRecord are empty after a
    // restart.
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    NEST_RECORD(trackerToken, trackerName, network)
};

constexpr const char* kOrganic = "Organic";

JsonValue Parameters(const std::map<std::string, std::string>& values) {
    JsonValue object = JsonValue::MakeObject();
    for (const auto& [key, value] : values) object.Add(key, value);
    return object;
}
}  // namespace

LocalAttribution::LocalAttribution(AnalyticsLog& log, DataFolder& folder, ServiceQueue& queue,
                                   const ServiceSwitches& switches)
    : log_(log), folder_(folder), queue_(queue), switches_(switches) {}

void LocalAttribution::Start(const AttributionConfig& config) {
    if (started_) return;
    started_ = true;
    // Sends the backlog first, oldest to newest, before the attribution is looked up. The visit
    // picks the Send overload that fits the item's type.
    while (!waiting_.empty()) {
        std::visit([this](const auto& item) { Send(item); }, waiting_.front());
        waiting_.pop_front();
    }
    // With a stored attribution it is known as soon as Start returns, and no change event is
    // raised, because nothing has changed.
    if (auto saved = folder_.Read(kFileName)) {
        const auto stored = FromJson<SavedAttribution>(*saved);
        attribution_ = AttributionRecord{stored.trackerToken, stored.trackerName, stored.network};
        return;
    }
    // Takes up to six characters: `abcdefgh` gives `abcdef`, and a shorter token is used whole.
    const std::string tracker = config.appToken.substr(0, 6);
    queue_.Later([this, tracker] {
        // Set and stored before the event, so a listener that calls GetAttribution finds the same
        // record.
        attribution_ = AttributionRecord{tracker, kOrganic, kOrganic};
        folder_.WriteAtomic(kFileName, ToJson(SavedAttribution{tracker, kOrganic, kOrganic}));
        OnAttributionChanged(*attribution_);
    });
}

void LocalAttribution::Wait(Waiting item) {
    // Bounds the queue for a service that is never started, at the cost of the oldest items.
    if (waiting_.size() >= kMaxWaiting) {
        LogWarning("Attribution is not started: the oldest waiting event is dropped");
        waiting_.pop_front();
    }
    waiting_.push_back(std::move(item));
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    if (started_)
        Send(event);
    else
        Wait(event);
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
    if (started_)
        Send(record);
    else
        Wait(record);
}

void LocalAttribution::VerifyAndroidPurchase(const std::string& productId, const std::string& purchaseToken,
                                             const std::string&,
                                             std::function<void(const PurchaseVerificationResult&)> callback,
                                             const std::string&) {
    const std::string_view mode = switches_.Mode(ServiceName::Verify);
    // These cases leave no log line either, as nothing is answered.
    if (mode == "never" || !callback) return;
    PurchaseVerificationResult result;
    // An empty purchase token fails in the remaining modes too, whatever answer the mode would
    // otherwise give.
    if (mode == ServiceSwitches::kFail || purchaseToken.empty()) {
        result.verificationState = VerificationState::Failed;
        result.message = "Purchase verification failed";
    } else if (mode == "unknown") {
        result.verificationState = VerificationState::Unknown;
        result.message = "The store could not be asked";
    } else if (mode == "notverified") {
        result.verificationState = VerificationState::NotVerified;
        result.message = "Purchase not verified";
    } else if (mode == "nostate") {
        result.message = "No verification state";
    } else {
        result.verificationState = VerificationState::Passed;
        result.message = "Purchase verified";
    }
    // The code follows the enum, so Failed gives 1 and NotVerified 3; an answer without a state
    // gives -1.
    result.code = result.verificationState ? static_cast<int>(*result.verificationState) : -1;
    JsonValue params = JsonValue::MakeObject();
    params.Add("product_id", productId);
    params.Add("state", result.code);
    log_.Write("attribution", "purchase_verification", params);
    // The `late` mode has no branch above, so it passes like the default and differs only in its
    // delay. The log line is already written when the callback runs.
    queue_.Later([callback, result] { callback(result); }, mode == "late" ? kLateVerificationSeconds : 0);
}

void LocalAttribution::Send(const AttributionEvent& event) {
    JsonValue params = JsonValue::MakeObject();
    // Tests whether a revenue was given, not its size, so 0 is still written. A currency without
    // revenue is left out.
    if (event.revenue) {
        params.Add("revenue", *event.revenue);
        params.Add("currency", event.currency);
    }
    if (!event.transactionId.empty()) params.Add("transaction_id", event.transactionId);
    if (!event.callbackParameters.empty()) params.Add("callback", Parameters(event.callbackParameters));
    if (!event.partnerParameters.empty()) params.Add("partner", Parameters(event.partnerParameters));
    log_.Write("attribution", event.token, params);
}

// Writes all fields, even empty ones, unlike the event overload, which skips what is not filled.
void LocalAttribution::Send(const AdRevenueRecord& record) {
    JsonValue params = JsonValue::MakeObject();
    params.Add("source", record.source);
    params.Add("revenue", record.revenue);
    params.Add("currency", record.currency);
    params.Add("network", record.network);
    params.Add("ad_unit", record.adUnit);
    params.Add("placement", record.placement);
    log_.Write("attribution", "ad_revenue", params);
}

}  // namespace nest

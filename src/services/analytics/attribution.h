#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace nest {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };

/// How the attribution service is started.
struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = true;
};

/// One tracked event, named by its token (set up in the attribution account).
struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
    std::map<std::string, std::string> callbackParameters;
    std::map<std::string, std::string> partnerParameters;
};

/// Revenue of one shown ad.
struct AdRevenueRecord {
    std::string source;  // the mediation service, as the attribution service names it
    double revenue = 0;
    std::string currency = "USD";
    std::string network;
    std::string adUnit;
    std::string placement;
};

/// Where the install came from; empty fields are unknown.
struct AttributionRecord {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
};

/// What the purchase verification found; the values are the service's codes.
enum class VerificationState { Passed = 0, Failed = 1, Unknown = 2, NotVerified = 3 };

/// The answer of one purchase verification; it may come without a state.
struct PurchaseVerificationResult {
    std::optional<VerificationState> verificationState;
    int code = 0;
    std::string message;
};

/// The attribution service: event tokens, ad revenue and the install's attribution. What is tracked
/// before `Start` waits and goes out, in order, once the service has started.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    /// Has the store's purchase of `productId` checked by the service; `callback` gets the answer on a
    /// later frame, or never when the service does not answer. `callbackObject` names the object that
    /// receives the service's messages on a device.
    virtual void VerifyAndroidPurchase(const std::string& productId, const std::string& purchaseToken,
                                       const std::string& developerPayload,
                                       std::function<void(const PurchaseVerificationResult&)> callback,
                                       const std::string& callbackObject) = 0;
    /// Nothing until the service knows it.
    virtual std::optional<AttributionRecord> GetAttribution() const = 0;

    /// Raised on a later frame than `Start` when the attribution is first known, and whenever it changes.
    Event<const AttributionRecord&> OnAttributionChanged;
};

}  // namespace nest

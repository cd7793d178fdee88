/*
 * One flag gates this service: `StartSdk` sets it, and from then on `RecordEvent` writes to the
 * analytics log under the name "product".
 */
#include "services/analytics/local_product_analytics.h"

#include "engine/data/log.h"
#include "services/analytics/analytics_log.h"
#include "services/device/device_identity.h"

namespace nest {

void LocalProductAnalytics::StartSdk(std::string userId) {
    started_ = true;
    // The user id is used for this line alone, masked, and isn't stored.
    LogInfo("Product analytics started for user {}", DeviceIdentity::Mask(userId));
}

void LocalProductAnalytics::RecordEvent(const AnalyticsEvent& event) {
    if (!started_) {
        LogWarning("Product analytics event \"{}\" dropped: the service has not started", event.Name());
        return;
    }
    log_.Write("product", event.Name(), event.Params());
}

}  // namespace nest

/*
 * Passes app events to the analytics log under the service name `app`, but only once the
 * dependency check has been answered; until then each event is dropped with a warning, not kept
 * for later.
 */
#include "services/analytics/local_app_analytics.h"

#include "engine/data/log.h"
#include "services/analytics/analytics_log.h"
#include "services/service_queue.h"

namespace nest {

Reply<DependencyStatus> LocalAppAnalytics::CheckAndFixDependencies() {
    return queue_.Answer<DependencyStatus>([this] {
        available_ = true;
        return DependencyStatus::Available;
    });
}

void LocalAppAnalytics::LogEvent(std::string name, JsonValue params) {
    if (!available_) {
        LogWarning("App analytics event \"{}\" dropped: the service is not available", name);
        return;
    }
    log_.Write("app", name, params);
}

}  // namespace nest

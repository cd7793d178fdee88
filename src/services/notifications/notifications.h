#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace nest {

/// A channel that notifications are sent on, with how the device presents them.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 3: the default importance
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<long long> vibrationPattern;
};

/// One scheduled notification; its id addresses it, so scheduling an id again replaces it.
struct DeviceNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // on the device's local clock
};

/// The device's local notifications: channels, scheduling by explicit id, cancelling.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules `notification` on its channel, replacing any of the same id.
    virtual void Schedule(const DeviceNotification& notification) = 0;
    /// Cancels the scheduled notification of that id; nothing when there is none.
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    /// Clears what is on display.
    virtual void CancelAllDisplayed() = 0;
    /// Asks the player to allow notifications (nothing to ask on a desktop).
    virtual void RequestPermission() = 0;

    /// In id order.
    virtual std::vector<DeviceNotification> Scheduled() const = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
};

}  // namespace nest

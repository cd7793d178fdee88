#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/framework/singleton.h"
#include "online/notifications/notification_message.h"

namespace nest {

/// The game's one door to the device's local notifications. Each notification name has a fixed id,
/// so scheduling a name again replaces the earlier one. At every start it clears what is on display
/// and schedules a week of return reminders. One per run, on an object that survives scene loads.
class MobileNotifications : public Singleton<MobileNotifications> {
public:
    static constexpr const char* kChannelId = "Android_Channel";
    static constexpr const char* kSmallIcon = "small";
    static constexpr const char* kLargeIcon = "large";

    /// The reminders' texts, one drawn at random for each reminder.
    std::vector<NotificationMessage> DailyMessages;

    /// Schedules `id` (a name of the table) with final texts at `fireTime` on the device's local clock.
    void SetupDeviceNotification(const std::string& title, const std::string& body, DateTime fireTime,
                                 const std::string& id);
    void CancelNotification(const std::string& id);
    /// The fixed id of a notification name; -1 for any other name.
    static int GetNotificationId(std::string_view id);
    /// Nothing to ask for on this platform.
    void RequestPermission(const std::string& reason);

    /// Schedules the week of return reminders from the device's local time now.
    void ScheduleReminders();
    void SetDailyMessage(DateTime date, const std::string& id);
    void SetUpAndroidNotification(const std::string& title, const std::string& infoText, DateTime fireTime,
                                  const std::string& smallIconId, const std::string& largeIconId, int id);

protected:
    void Initialize() override;
    void Start() override;

private:
    void RegisterChannel();
};

}  // namespace nest

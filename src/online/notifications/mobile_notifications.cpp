/*
 * Turns notification names into scheduled device notifications. At start-up it registers the
 * channel, clears what is displayed and plans the return reminders. A reminder passes from
 * ScheduleReminders through SetDailyMessage, which picks and translates a text, to
 * SetupDeviceNotification, which adds the icons and the numeric id, and on to the notification
 * service. Callers with finished texts can enter at SetupDeviceNotification. Cancelling uses the
 * same name-to-id table, so a name reaches the notification it scheduled.
 */
#include "online/notifications/mobile_notifications.h"

#include <array>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/random.h"
#include "engine/time/clock.h"
#include "foundation/localization/strings.h"
#include "services/services.h"

namespace nest {

namespace {

struct NamedId {
    std::string_view name;
    int id;
};

// Ids have to stay distinct, because cancelling goes by id alone. A name used in kReminders must
// appear here too, or it would be scheduled as -1.
constexpr std::array<NamedId, 26> kIds{{
    {"12hours", 1},
    {"2day", 2},
    {"3day", 3},
    {"4day", 4},
    {"5day", 5},
    {"6day", 6},
    {"7day", 7},
    {"energy", 50},
    {"treasure", 51},
    {"free_spin", 52},
    {"flipitstart", 100},
    {"flipitnearend", 101},
    {"flipitlastchance", 102},
    {"flipitcoinspawn", 103},
    {"homealonestart", 104},
    {"homealonenearend", 105},
    {"homealonelastchance", 106},
    {"homealonereminder", 107},
    {"eventenergy", 108},
    {"trust_fund_ready", 109},
    {"seasonalstart", 110},
    {"seasonalnearend", 111},
    {"seasonallastchance", 112},
    {"seasonalreminder", 113},
    {"seasonalready", 114},
    {"debug", 9999},
}};

// In seconds, the unit AddSeconds takes; 7 * kDay is 604800.
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

/// The return reminders, in the order they are scheduled.
constexpr std::array<std::pair<std::string_view, double>, 7> kReminders{{
    {"12hours", 12 * kHour},
    {"2day", 2 * kDay},
    {"3day", 3 * kDay},
    {"4day", 4 * kDay},
    {"5day", 5 * kDay},
    {"6day", 6 * kDay},
    {"7day", 7 * kDay},
}};

/// The reminder texts of the game, in the notifications table; one is drawn for each reminder.
constexpr int kReminderTexts = 5;

}  // namespace

void MobileNotifications::Initialize() {
    // One door for the whole run: the reminders are scheduled once, whatever scene made it.
    if (!GetObject().Parent()) GetApp().GetScenes().KeepAcrossLoads(GetObject());
    // Texts already supplied are kept; otherwise the keys run from REMINDER_1_TITLE to
    // REMINDER_5_BODY.
    if (DailyMessages.empty())
        for (int i = 1; i <= kReminderTexts; ++i)
            DailyMessages.push_back(
                {fmt::format("REMINDER_{}_TITLE", i), fmt::format("REMINDER_{}_BODY", i)});
}

void MobileNotifications::Start() {
    // The channel comes first, since the notifications scheduled afterwards name it.
    RegisterChannel();
    GetServices().GetNotifications().CancelAllDisplayed();
    ScheduleReminders();
}

void MobileNotifications::RegisterChannel() {
    NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "Android Channel";
    channel.description = "Game Notifications";
    channel.importance = 3;
    GetServices().GetNotifications().RegisterChannel(channel);
}

void MobileNotifications::ScheduleReminders() {
    // One reading of the clock serves the whole set: a start on Monday at 10:00 gives 22:00 that
    // day, then 10:00 daily from Wednesday to the next Monday. A later start moves them, as the
    // ids are the same.
    const DateTime now = GetApp().GetClock().LocalNow();
    for (const auto& [name, seconds] : kReminders)
        SetDailyMessage(now.AddSeconds(seconds), std::string(name));
}

void MobileNotifications::SetDailyMessage(DateTime date, const std::string& id) {
    if (DailyMessages.empty()) {
        LogWarning("No reminder texts; {} is not scheduled", id);
        return;
    }
    // Each draw is independent, so two reminders can carry the same text. The texts are looked up
    // now, at scheduling, not when the notification fires.
    const NotificationMessage& message = GetApp().GetRandom().Pick(DailyMessages);
    SetupDeviceNotification(Strings::Get(message.Title), Strings::Get(message.Body), date, id);
}

void MobileNotifications::SetupDeviceNotification(const std::string& title, const std::string& body,
                                                  DateTime fireTime, const std::string& id) {
    SetUpAndroidNotification(title, body, fireTime, kSmallIcon, kLargeIcon, GetNotificationId(id));
}

void MobileNotifications::SetUpAndroidNotification(const std::string& title, const std::string& infoText,
                                                   DateTime fireTime, const std::string& smallIconId,
                                                   const std::string& largeIconId, int id) {
    DeviceNotification notification;
    notification.id = id;
    notification.channelId = kChannelId;
    notification.title = title;
    notification.text = infoText;
    notification.smallIcon = smallIconId;
    notification.largeIcon = largeIconId;
    notification.fireTime = fireTime;
    GetServices().GetNotifications().Schedule(notification);
}

void MobileNotifications::CancelNotification(const std::string& id) {
    GetServices().GetNotifications().Cancel(GetNotificationId(id));
}

// Exact, case-sensitive match over a short table: "energy" gives 50, "Energy" gives -1.
int MobileNotifications::GetNotificationId(std::string_view id) {
    for (const NamedId& entry : kIds)
        if (entry.name == id) return entry.id;
    return -1;
}

void MobileNotifications::RequestPermission(const std::string& /*reason*/) {}

}  // namespace nest

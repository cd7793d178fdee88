#pragma once

#include <map>
#include <vector>

#include "services/notifications/desktop_notifier.h"
#include "services/notifications/notifications.h"

namespace nest {

class App;
class Object;

/// The notifications stand-in. What is scheduled is kept by id in `Notifications.json` of the data
/// folder. A notification that falls due while the game is in the background goes to the desktop;
/// one that falls due while it is played is dropped, as the game is on screen.
class LocalNotifications : public Notifications {
public:
    static constexpr const char* kFileName = "Notifications.json";

    /// Listens to the focus on `host`; `notifier` empty: `notify-send` from the PATH.
    LocalNotifications(App& app, Object& host, std::filesystem::path notifier = {});
    ~LocalNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const DeviceNotification& notification) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    void RequestPermission() override {}
    std::vector<DeviceNotification> Scheduled() const override;
    std::vector<NotificationChannel> Channels() const override;

private:
    void Load();
    void Save();
    void OnFocus(bool focused);
    /// Forgets what has fallen due by `now`; true when anything was.
    bool DropDue(DateTime now);
    void Withdraw(int id);

    void Wait(const DeviceNotification& notification, DateTime now);

    App& app_;
    DesktopNotifier notifier_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, DeviceNotification> scheduled_;
    /// Desktop processes waiting out the time in the background, by notification id.
    std::map<int, pid_t> waiting_;
    std::vector<pid_t> shown_;
    DateTime backgroundSince_;
    bool inBackground_ = false;
};

}  // namespace nest

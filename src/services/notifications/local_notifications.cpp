/*
 * Keeps channels and scheduled notifications in maps, mirrored to a JSON file, and involves the
 * desktop only around time spent in the background. With a real clock, losing the focus starts one
 * waiting process for each pending notification, and regaining it withdraws those that haven't
 * ended. With a manual clock no process waits; the return compares fire times and shows what the
 * jump passed over. Fire times are compared with the clock's local time throughout.
 */
#include "services/notifications/local_notifications.h"

#include "engine/core/app.h"
#include "engine/data/data_folder.h"
#include "engine/data/log.h"
#include "engine/data/record.h"
#include "engine/time/clock.h"
#include "services/focus_watcher.h"

namespace nest {

namespace {
// The file form of a channel. `Load` and `Save` fill the structs by position, so the field order
// here and in `NotificationChannel` must stay in step.
struct SavedChannel {
    std::string id, name, description;
    int importance = 3;
    bool canBypassDnd = false, canShowBadge = false, enableLights = false, enableVibration = false;
    std::vector<long long> vibrationPattern;
    NEST_RECORD(id, name, description, importance, canBypassDnd, canShowBadge, enableLights, enableVibration,
                vibrationPattern)
};

// Also filled by position; the fire time is kept as text and parsed again on loading.
struct SavedNotification {
    int id = 0;
    std::string channelId, title, text, smallIcon, largeIcon;
    std::string fireTime;
    NEST_RECORD(id, channelId, title, text, smallIcon, largeIcon, fireTime)
};

struct SavedNotifications {
    std::vector<SavedChannel> channels;
    std::vector<SavedNotification> scheduled;
    NEST_RECORD(channels, scheduled)
};
}  // namespace

LocalNotifications::LocalNotifications(App& app, Object& host, std::filesystem::path notifier)
    : app_(app), notifier_(std::move(notifier)) {
    // Loaded before the focus listener is attached, so that a focus change can't meet, and save,
    // maps that are still empty. The listener holds `this`, so it must not be called once this
    // object is gone.
    Load();
    host.AddComponent<FocusWatcher>().onFocus = [this](bool focused) { OnFocus(focused); };
}

// Ends the processes still waiting. Those in `shown_` are only asked, without blocking, which
// collects the ones that have ended.
LocalNotifications::~LocalNotifications() {
    for (const auto& [id, process] : waiting_) notifier_.Withdraw(process);
    for (pid_t process : shown_) notifier_.Shown(process);
}

void LocalNotifications::Load() {
    const auto text = app_.GetDataFolder().Read(kFileName);
    if (!text) return;
    const auto read = ReadJson<SavedNotifications>(*text);
    // After a damaged file both maps stay empty, and the next `Save` replaces it.
    if (read.parseError) {
        LogWarning("{} is damaged ({}); nothing is scheduled", kFileName, read.parseError->ToString());
        return;
    }
    for (const SavedChannel& c : read.value.channels)
        channels_[c.id] = {
            c.id,           c.name,         c.description,     c.importance,      c.canBypassDnd,
            c.canShowBadge, c.enableLights, c.enableVibration, c.vibrationPattern};
    // Entries already past their time are loaded too; the next `DropDue` removes them.
    for (const SavedNotification& n : read.value.scheduled) {
        const auto fireTime = DateTime::Parse(n.fireTime);
        // An entry without a readable time could never fall due, so it is skipped and the others
        // still load.
        if (!fireTime) continue;
        scheduled_[n.id] = {n.id, n.channelId, n.title, n.text, n.smallIcon, n.largeIcon, *fireTime};
    }
}

void LocalNotifications::Save() {
    SavedNotifications saved;
    for (const auto& [id, c] : channels_)
        saved.channels.push_back({c.id, c.name, c.description, c.importance, c.canBypassDnd, c.canShowBadge,
                                  c.enableLights, c.enableVibration, c.vibrationPattern});
    for (const auto& [id, n] : scheduled_)
        saved.scheduled.push_back(
            {n.id, n.channelId, n.title, n.text, n.smallIcon, n.largeIcon, n.fireTime.ToString()});
    app_.GetDataFolder().WriteAtomic(kFileName, ToJson(saved));
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
    Save();
}

void LocalNotifications::Schedule(const DeviceNotification& notification) {
    // An unknown channel only brings a warning; the notification is scheduled all the same.
    if (!channels_.contains(notification.channelId))
        LogWarning("Notification {} is sent on channel \"{}\", which was never registered", notification.id,
                   notification.channelId);
    // A process already waiting for this id would show the old text, and `Wait` would overwrite
    // its process id, after which it could no longer be withdrawn.
    Withdraw(notification.id);
    scheduled_[notification.id] = notification;
    const DateTime now = app_.GetClock().LocalNow();
    if (DropDue(now))
        LogWarning("Notification {} falls due before it was scheduled; it is dropped", notification.id);
    // `DropDue` may just have removed the entry. If it is still there its time lies ahead, so the
    // delay is above zero: at 12:00:00, one set for 12:00:30 waits 30 seconds.
    if (inBackground_ && scheduled_.contains(notification.id)) Wait(notification, now);
    Save();
}

void LocalNotifications::Cancel(int id) {
    Withdraw(id);
    // An unknown id changes nothing, so the file isn't written.
    if (scheduled_.erase(id) > 0) Save();
}

void LocalNotifications::CancelAllScheduled() {
    // Ends the waiting processes before their ids are cleared; those in `shown_` are left to
    // finish.
    for (const auto& [id, process] : waiting_) notifier_.Withdraw(process);
    waiting_.clear();
    scheduled_.clear();
    Save();
}

void LocalNotifications::CancelAllDisplayed() {
    // The desktop keeps what it shows; nothing of the game's is on display between runs.
}

std::vector<DeviceNotification> LocalNotifications::Scheduled() const {
    std::vector<DeviceNotification> out;
    for (const auto& [id, n] : scheduled_) out.push_back(n);
    return out;
}

std::vector<NotificationChannel> LocalNotifications::Channels() const {
    std::vector<NotificationChannel> out;
    for (const auto& [id, c] : channels_) out.push_back(c);
    return out;
}

void LocalNotifications::Withdraw(int id) {
    const auto it = waiting_.find(id);
    if (it == waiting_.end()) return;
    notifier_.Withdraw(it->second);
    waiting_.erase(it);
}

bool LocalNotifications::DropDue(DateTime now) {
    // A fire time equal to `now` counts as due: at 10:00:00, one set for 10:00:00 goes and one for
    // 10:00:01 stays.
    return std::erase_if(scheduled_, [&](const auto& entry) { return entry.second.fireTime <= now; }) > 0;
}

// A real clock runs on while nothing of the game does: each notification waits in a process of its
// own and shows itself when due. A manual clock jumps instead, so its notifications are shown when the
// game comes back and sees the jump.
void LocalNotifications::Wait(const DeviceNotification& notification, DateTime now) {
    if (app_.GetClock().IsManual()) return;
    // A failed start stores -1, which `Shown` and `Withdraw` both accept.
    waiting_[notification.id] = notifier_.Show(notification.title, notification.text,
                                               SecondsBetweenExact(now, notification.fireTime));
}

void LocalNotifications::OnFocus(bool focused) {
    const Clock& clock = app_.GetClock();
    const DateTime now = clock.LocalNow();
    if (!focused) {
        inBackground_ = true;
        backgroundSince_ = now;
        // Due entries go first, so each process started below gets a delay above zero.
        DropDue(now);
        for (const auto& [id, n] : scheduled_) Wait(n, now);
        Save();
        return;
    }
    // Gaining the focus without having lost it, as may happen at the start, does nothing.
    if (!inBackground_) return;
    inBackground_ = false;
    // Collects processes started on earlier returns that have ended by now; the others are kept
    // and asked again next time.
    std::erase_if(shown_, [&](pid_t process) { return notifier_.Shown(process); });
    // A process that hasn't ended is killed, as the game is on screen again; its entry stays
    // scheduled unless it is due.
    for (const auto& [id, process] : waiting_) {
        if (!notifier_.Shown(process)) notifier_.Withdraw(process);
    }
    waiting_.clear();
    // Must come before `DropDue`, which erases the same entries. Left at 10:00 and back at 11:00,
    // the game shows those set for 10:30 and 11:00, while one for 11:30 stays scheduled.
    if (clock.IsManual())
        for (const auto& [id, n] : scheduled_)
            if (n.fireTime > backgroundSince_ && n.fireTime <= now)
                shown_.push_back(notifier_.Show(n.title, n.text));
    if (DropDue(now)) Save();
}

}  // namespace nest

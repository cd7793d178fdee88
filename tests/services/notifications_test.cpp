/*
 * Follows local notifications from scheduling to display. They are kept by id in a file, handed to
 * an outside command when they fall due in the background, and dropped when they fall due during
 * play. A small shell script takes the place of that command and appends its arguments to a text
 * file. The tests poll that file, because another process writes it, and they move the app's clock
 * to make notifications fall due.
 */
#include "services/notifications/local_notifications.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app_test.h"
#include "engine/core/scene.h"
#include "engine/data/data_folder.h"
#include "engine/time/clock.h"

namespace nest {
namespace {

/// Notifications with a stand-in for `notify-send` that writes its arguments, one a line, to a file.
class NotificationsTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        script_ = dataDir_ / "fake-notify-send";
        shown_ = dataDir_ / "shown.txt";
        // The quoted `$@` keeps an argument with spaces or quotes in one piece, and the closing
        // `---` marks the end of one notification.
        std::ofstream(script_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \""
                               << shown_.string() << "\"\nprintf '%s\\n' '---' >> \"" << shown_.string()
                               << "\"\n";
        ::chmod(script_.c_str(), 0700);
        Make();
    }
    void Make() {
        // The earlier object goes first, so that two of them never work on the same file.
        notifications_.reset();
        Object& host = GetApp().GetScenes().Persistent().CreateObject("Host");
        notifications_ = std::make_unique<LocalNotifications>(GetApp(), host, script_);
        notifications_->RegisterChannel({.id = "Android_Channel", .name = "Android Channel"});
    }
    void TearDown() override {
        // It was made from the app and an object of its scenes, so it has to go before the app
        // does.
        notifications_.reset();
        AppTest::TearDown();
    }

    DeviceNotification At(int id, double secondsAhead, std::string title) {
        return {id,
                "Android_Channel",
                std::move(title),
                "Come back!",
                "small",
                "large",
                GetApp().GetClock().LocalNow().AddSeconds(secondsAhead)};
    }
    /// Goes to the background for `seconds`, as the driver's `away` does.
    void Away(double seconds) {
        GetApp().SetFocus(false);
        // A frame runs on either side of the jump, so that the app has taken in the loss of focus
        // before the time passes and the return after it.
        Frames(1);
        GetApp().GetClock().Away(seconds);
        GetApp().SetFocus(true);
        Frames(1);
    }
    /// What the desktop was given, waiting a little for the process to finish.
    std::string Shown(int expectedCount) {
        std::string text;
        // At most 200 rounds of 10 ms, about two seconds. If the count is not reached, the text so
        // far is returned and the caller's comparison shows it.
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(shown_);
            std::ostringstream read;
            read << in.rdbuf();
            text = read.str();
            int count = 0;
            // Counts the closing marks, so the texts of a test must not contain `---` themselves.
            for (std::size_t at = text.find("---"); at != std::string::npos; at = text.find("---", at + 1))
                ++count;
            if (count >= expectedCount) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }
    std::vector<int> ScheduledIds() const {
        std::vector<int> ids;
        for (const auto& n : notifications_->Scheduled()) ids.push_back(n.id);
        return ids;
    }

    std::filesystem::path script_;
    std::filesystem::path shown_;
    std::unique_ptr<LocalNotifications> notifications_;
};

TEST_F(NotificationsTest, ScheduledNotificationsAreKeptByIdInTheirFile) {
    notifications_->Schedule(At(50, 600, "Energy is full"));
    // The same id again replaces the first one and does not add a second.
    notifications_->Schedule(At(50, 900, "Energy is full again"));
    notifications_->Schedule(At(51, 1200, "A chest is open"));
    notifications_->Schedule(At(52, 1500, "Free spin"));
    notifications_->Cancel(51);
    notifications_->Cancel(99);  // nothing scheduled under it

    // The file is already up to date here, without a restart or an explicit save.
    const std::string file = GetApp().GetDataFolder().Read(LocalNotifications::kFileName).value_or("");
    EXPECT_EQ(file.find("A chest is open"), std::string::npos);
    EXPECT_NE(file.find("Energy is full again"), std::string::npos);

    const DateTime due = notifications_->Scheduled()[0].fireTime;
    Restart();
    Make();
    ASSERT_EQ(ScheduledIds(), (std::vector<int>{50, 52}));
    EXPECT_EQ(notifications_->Scheduled()[0].title, "Energy is full again");
    // Compared in whole seconds, so a fraction lost in the file does not matter.
    EXPECT_EQ(notifications_->Scheduled()[0].fireTime.ticks / DateTime::kTicksPerSecond,
              due.ticks / DateTime::kTicksPerSecond);
    notifications_->CancelAllScheduled();
    EXPECT_TRUE(notifications_->Scheduled().empty());
}

TEST_F(NotificationsTest, OneThatFallsDueInTheBackgroundGoesToTheDesktopWithItsTextsUntouched) {
    // Holds a quote, a semicolon and two command substitutions. A shell reading it would change
    // the text or create the file looked for below.
    const std::string title = "Energy's full \"; touch /tmp/nest-pwned; $(id) `id`";
    notifications_->Schedule(At(50, 3600, title));
    notifications_->Schedule(At(2, 2 * 86400, "See you"));
    // 5400 seconds pass the first one, due at 3600, but not the second at 172800, which stays
    // scheduled.
    Away(5400);
    // The `--` ends the options, so a title starting with a dash is still taken as text.
    EXPECT_EQ(Shown(1), "--app-name=Nestgrove\n--\n" + title + "\nCome back!\n---\n");
    EXPECT_FALSE(std::filesystem::exists("/tmp/nest-pwned"));
    EXPECT_EQ(ScheduledIds(), std::vector<int>{2});
}

TEST_F(NotificationsTest, OneThatFallsDueWhileTheGameIsPlayedIsDropped) {
    notifications_->Schedule(At(50, 30, "Energy is full"));
    GetApp().GetClock().Away(60);  // played on for a minute
    Frames(1);
    // Going away afterwards shows that the notification was dropped for good and not held back
    // until the game left the foreground.
    Away(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // time enough for a process to write
    // With an expected count of 0 the first reading is returned at once, hence the pause before
    // it.
    EXPECT_EQ(Shown(0), "");
    EXPECT_TRUE(ScheduledIds().empty());
}

TEST_F(NotificationsTest, OneScheduledOnTheWayToTheBackgroundStillShows) {
    GetApp().SetFocus(false);
    // No frame has run since the focus was lost, as when a game schedules its reminders while
    // being left.
    notifications_->Schedule(At(50, 60, "Energy is full"));
    Frames(1);
    GetApp().GetClock().Away(120);
    GetApp().SetFocus(true);
    Frames(1);
    EXPECT_NE(Shown(1).find("Energy is full"), std::string::npos);
}

}  // namespace
}  // namespace nest

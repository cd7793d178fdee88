// Device notifications: fixed ids by name, the week of reminders, and delivery in the background.
#include <gtest/gtest.h>

#include <set>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "foundation/localization/strings.h"
#include "online/notifications/mobile_notifications.h"
#include "services/services.h"

namespace nest {
namespace {

// Runs the component against the notification service of the test app and reads the result from
// the service's own schedule, not from the component.
class MobileNotificationsTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The texts are loaded before the component starts, because its start fills the reminders
        // with them.
        Strings::ParseStringsFile(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text/notifications.csv");
        LoadScene(2);
        notifications_ = &MobileNotifications::Instance();
        Frames(1);  // its start: channel, reminders
    }

    Notifications& Service() { return GetServices().GetNotifications(); }
    // Searches only what is still scheduled, so a notification that was cancelled or already
    // delivered gives nullopt, just like an id that was never used.
    std::optional<DeviceNotification> Find(int id) {
        for (const DeviceNotification& n : Service().Scheduled())
            if (n.id == id) return n;
        return std::nullopt;
    }
    DateTime Now() { return GetApp().GetClock().LocalNow(); }

    MobileNotifications* notifications_ = nullptr;
};

TEST_F(MobileNotificationsTest, NamesMapToTheirFixedIds) {
    const std::pair<const char*, int> cases[] = {
        {"12hours", 1},
        {"7day", 7},
        {"energy", 50},
        {"treasure", 51},
        {"free_spin", 52},
        {"flipitstart", 100},
        {"flipitcoinspawn", 103},
        {"homealonereminder", 107},
        {"eventenergy", 108},
        {"trust_fund_ready", 109},
        {"seasonalready", 114},
        {"debug", 9999},
        {"Energy", -1},
        {"", -1},
        {"8day", -1},
    };
    // The lookup is exact and case-sensitive: "energy" gives 50 while "Energy" gives -1, as do the
    // empty name and a day outside the table.
    for (const auto& [name, id] : cases) EXPECT_EQ(MobileNotifications::GetNotificationId(name), id) << name;
}

TEST_F(MobileNotificationsTest, StartRegistersTheChannelAndAWeekOfRemindersWithTexts) {
    const auto channels = Service().Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "Android_Channel");
    EXPECT_EQ(channels[0].name, "Android Channel");
    EXPECT_EQ(channels[0].description, "Game Notifications");
    EXPECT_EQ(channels[0].importance, 3);
    EXPECT_FALSE(channels[0].enableVibration || channels[0].enableLights || channels[0].canShowBadge);

    // Pairs of id and hours after the start. The first reminder comes after 12 hours, and from id
    // 2 on the delay is the id times 24, so id 7 fires after 168 hours.
    const std::pair<int, double> reminders[] = {{1, 12},  {2, 48},  {3, 72}, {4, 96},
                                                {5, 120}, {6, 144}, {7, 168}};
    std::set<std::string> titles;
    for (const auto& [id, hours] : reminders) {
        const auto n = Find(id);
        ASSERT_TRUE(n) << id;
        // The one-second tolerance allows for the frame time that passes between scheduling and
        // this reading of the clock.
        EXPECT_NEAR(SecondsBetweenExact(Now(), n->fireTime), hours * 3600, 1) << id;
        EXPECT_EQ(n->channelId, "Android_Channel");
        EXPECT_EQ(n->smallIcon, "small");
        EXPECT_EQ(n->largeIcon, "large");
        EXPECT_NE(n->title, Strings::kMissingText);
        EXPECT_NE(n->text, Strings::kMissingText);
        titles.insert(n->title);
    }
    // The draws may repeat, so the check asks for just two different titles among the seven.
    EXPECT_GT(titles.size(), 1u) << "each reminder draws its own text";
}

TEST_F(MobileNotificationsTest, SchedulingANameAgainReplacesItAndCancelRemovesIt) {
    // Both calls use the name "energy" and therefore id 50. The second must win in text and in
    // time: 900 seconds, not 600.
    notifications_->SetupDeviceNotification("Full", "first", Now().AddSeconds(600), "energy");
    notifications_->SetupDeviceNotification("Full", "second", Now().AddSeconds(900), "energy");
    ASSERT_TRUE(Find(50));
    EXPECT_EQ(Find(50)->text, "second");
    EXPECT_NEAR(SecondsBetweenExact(Now(), Find(50)->fireTime), 900, 1);

    // Two names outside the table share id -1 and so replace each other.
    notifications_->SetupDeviceNotification("A", "a", Now().AddSeconds(60), "mystery");
    notifications_->SetupDeviceNotification("B", "b", Now().AddSeconds(60), "riddle");
    ASSERT_TRUE(Find(-1));
    EXPECT_EQ(Find(-1)->title, "B");

    notifications_->CancelNotification("energy");
    EXPECT_FALSE(Find(50));
    EXPECT_TRUE(Find(1)) << "cancelling one name leaves the others";
}

TEST_F(MobileNotificationsTest, ANotificationDueWhileAwayIsDeliveredAndTheRestWait) {
    notifications_->SetupDeviceNotification("Chest", "open it", Now().AddSeconds(3600), "treasure");
    // Focus is taken away before the clock jumps, so the chest falls due while the game is in the
    // background.
    GetApp().SetFocus(false);
    Frames(1);
    // Two hours is 7200 seconds: past the chest's 3600, but well short of the 43200 of the first
    // reminder.
    GetApp().GetClock().Away(2 * 3600);
    GetApp().SetFocus(true);
    Frames(1);
    EXPECT_FALSE(Find(51)) << "delivered while the game was in the background";
    EXPECT_TRUE(Find(1)) << "the 12-hour reminder is not due yet";
}

// The first instance must stay the one in use, both when a duplicate is added and when the scene
// changes.
TEST_F(MobileNotificationsTest, ASecondInstanceRemovesItselfAndTheFirstSurvivesSceneLoads) {
    Object& other = GetApp().GetScenes().Current()->CreateObject("More notifications");
    other.AddComponent<MobileNotifications>();
    // No frame runs in between, so the duplicate has to go while it is being added, and its whole
    // object goes with it.
    EXPECT_TRUE(other.Destroyed());
    LoadScene(3);
    // Comparing addresses shows that the same component lived through the load, not a new one made
    // in its place.
    EXPECT_EQ(&MobileNotifications::Instance(), notifications_);
}

}  // namespace
}  // namespace nest

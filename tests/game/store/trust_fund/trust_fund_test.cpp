// The trust fund played in the main scene: the claims and their pay, the daily reset, the order of
// the collect windows, the introduction, the A/B group, the screens' texts and a purchase.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../../online/online_test.h"
#include "app/scenes/main_scene.h"
#include "economy/gifts/gift_controller.h"
#include "engine/core/life.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/build_indices.h"
#include "foundation/startup/game_init.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_data.h"
#include "online/ab/max_ab_config.h"
#include "online/clock/network_time.h"
#include "online/notifications/mobile_notifications.h"
#include "services/services.h"
#include "services/store/local_store.h"
#include "store/shop/amount_widgets.h"
#include "store/shop/ui_view_shop.h"
#include "store/trust_fund/shop_trust_fund_ui.h"
#include "store/trust_fund/trust_fund_collect_window.h"
#include "store/trust_fund/trust_fund_controller.h"
#include "store/trust_fund/trust_fund_offer_ui.h"
#include "store/trust_fund/trust_fund_purchase_window.h"
#include "store/trust_fund/ui_view_trust_fund.h"
#include "tools/drive/tutorials_done.h"

namespace nest {
namespace {

// The two versions of the regular plan: group 1 is offered the first, group 2 the second.
constexpr const char* kRegularA = "cc.varnel.nestgrove.trust_fund_a";
constexpr const char* kRegularB = "cc.varnel.nestgrove.trust_fund_b";

// Runs the main scene on a folder and clock that each test sets up. StartGame wipes and starts
// afresh, RestartGame keeps everything, and both go through StartScene. Tests then claim through
// the controller or its windows and read the save, the gift queue and the events.
class TrustFundTest : public testing::OnlineTest {
protected:
    /// Starts a new installation's game once an hour before `utc`, then again at `utc` on the
    /// synchronised clock after `edit` changed its save.
    void StartGame(const std::function<void(PlayerData&)>& edit = {},
                   DateTime utc = DateTime::FromParts(2027, 3, 1, 12)) {
        // The app is about to be destroyed along with its log, so errors of the earlier run are
        // reported now or lost.
        for (const auto& line : app_->GetLog().TakeUnexpectedErrors())
            ADD_FAILURE() << "error logged: " << line;
        app_.reset();
        // Tests call StartGame several times in a loop; emptying the folder keeps saves and
        // preferences of one case out of the next.
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        // For the default noon start the first run begins at 11:00. Its save is what the second
        // run, at 12:00, then loads.
        options_.startUtcTicks = utc.AddSeconds(-3600).ticks;
        app_ = std::make_unique<App>(options_);
        StartScene([](PlayerData& save) { CountTutorialsDone(save, nullptr); });
        Frames(2);
        // Set before Restart, so that the new app starts on the wanted time.
        options_.startUtcTicks = utc.ticks;
        Restart();
        StartScene([&](PlayerData& save) {
            if (edit) edit(save);
            // The edited save is written before the scene is built, so the file and the data in
            // memory agree when the controllers start.
            PersistentData::Save(false, false);
            // Runs with the services up and the save loaded, but ahead of the scene, so the trust
            // fund controller sees what it changes when it starts. The first run of StartGame does
            // not call it.
            if (beforeScene) beforeScene();
        });
    }
    /// Starts the game again on the same folder and clock; the save is as the last run left it.
    void RestartGame() {
        // Takes the time over from the running clock. Otherwise the new app would start at the
        // earlier start time and go back in time.
        options_.startUtcTicks = GetApp().GetClock().UtcNow().ticks;
        Restart();
        StartScene({});
    }
    /// What the start-up object has done by the time the main scene starts, then the scene.
    void StartScene(const std::function<void(PlayerData&)>& edit) {
        // The order matters: the services come first, then texts and save, then the edit, and last
        // the scene, whose controllers read all of these as they start.
        Services::Start();
        GetServices().GetProductAnalytics().StartSdk(GetServices().GetDevice().UniqueIdentifier());
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
        if (edit) edit(PersistentData::Data());
        LoadScene(kMainScene, BuildMainScene);
    }
    // Puts a plan into the save as if bought. A plan that cannot be claimed gets a next claim an
    // hour ahead, so that there is something to wait for; a claimable one keeps its timestamp.
    static void Enrol(TrustFundSaveData& plan, bool canClaim = true, int days = 0) {
        plan.Activated = true;
        plan.CanClaim = canClaim;
        plan.DaysClaimed = days;
        if (!canClaim) plan.ClaimTimestamp = NetworkTime::Now().AddSeconds(3600).ToString();
    }
    TrustFundController& Controller() { return TrustFundController::Instance(); }
    UIViewTrustFund& View() { return *UIViewTrustFund::Instance(); }
    TrustFundCollectWindow& Collect() { return *View().CollectWindow; }
    bool CollectShown() { return UIViewTrustFund::IsOpen() && Collect().GetObject().ActiveSelf(); }
    bool PurchaseShown() {
        return UIViewTrustFund::IsOpen() && View().PurchaseWindow->GetObject().ActiveSelf();
    }
    TrustFundOfferUI& Card(TrustFundType type) {
        for (auto& offer : View().PurchaseWindow->Offers)
            if (offer->Type == type) return *offer;
        // Ends the test with an error where returning a reference to a missing card would be
        // undefined.
        throw std::runtime_error("no card");
    }
    /// The gems of the newest claim in the gift queue (each claim queues gems, energy, then pieces).
    int QueuedGemsOfClaim(std::size_t queueBefore) {
        // queueBefore is the queue's size before the claim, so it is also the index of the claim's
        // first gift: with 5 gifts queued beforehand, the gems are at index 5. at() throws if the
        // claim queued nothing.
        return GiftController::Instance().Queue().at(queueBefore).giftCount;
    }
    static double SecondsApart(const std::string& stamp, DateTime expected) {
        const auto read = DateTime::Parse(stamp);
        EXPECT_TRUE(read) << stamp;
        // An unreadable stamp gives a huge distance, so a caller's upper limit fails as well.
        return read ? std::abs(SecondsBetween(*read, expected)) : 1e9;
    }

    // Stays set for all later starts in the same test until it is replaced.
    std::function<void()> beforeScene;
};

// Claims a plan thirty times in a row without moving the clock, following the gift queue, then
// checks that the save is back to not enrolled.
TEST_F(TrustFundTest, AThirtyDayPlanPaysItsBonusOnceAndEndsCleanAfterItsLastClaim) {
    StartGame([](PlayerData& save) { Enrol(save.TrustFund); });
    const TrustFundRewardData& plan = *Controller().TrustFundData;
    // The expected amounts below are worked out from these values, so a change in the plan's data
    // stops the test here with a clear cause.
    ASSERT_EQ(plan.Id, kRegularA);
    ASSERT_EQ(plan.MaxDays, 30);
    ASSERT_EQ(plan.InstantGemReward, 100);
    ASSERT_EQ(plan.DailyGemReward, 10);

    for (int day = 1; day <= 30; ++day) {
        SCOPED_TRACE(day);
        const std::size_t before = GiftController::Instance().Queue().size();
        Controller().GiveRewards(plan);
        // The first claim adds the instant gems to the daily ones, 100 + 10 = 110; the later ones
        // pay 10.
        EXPECT_EQ(QueuedGemsOfClaim(before), day == 1 ? 110 : 10);
        const auto& queue = GiftController::Instance().Queue();
        // Two entries for gems and energy, plus one for each daily item of the plan.
        ASSERT_EQ(queue.size(), before + 2 + plan.DailyItemRewards.size());
        EXPECT_EQ(queue[before + 1].giftType, MergeType::Energy);
        EXPECT_EQ(queue[before + 1].giftCount, plan.DailyEnergyReward);
        EXPECT_EQ(queue[before + 2].giftType, plan.DailyItemRewards[0].RewardType);
        // The thirtieth claim ends the plan and sets the count back to 0, so it is left out here
        // and checked after the loop.
        if (day < 30) {
            EXPECT_EQ(PersistentData::Data().TrustFund.DaysClaimed, day);
        }
    }
    const TrustFundSaveData& saved = PersistentData::Data().TrustFund;
    EXPECT_FALSE(saved.Activated);
    EXPECT_FALSE(saved.CanClaim);
    EXPECT_EQ(saved.DaysClaimed, 0);
    EXPECT_EQ(saved.ClaimTimestamp, "");
    // A finished plan has nothing left to wait for, so its tracker must be gone too.
    EXPECT_EQ(Controller().GetTimeTracker(TrustFundType::Regular), nullptr);

    const auto collected = Events("product", "itemCollected");
    // One event for each claim, the last included, although that claim also clears the plan.
    ASSERT_EQ(collected.size(), 30u);
    // Remaining is the plan's length less the claims made, this one included: 30 - 1 = 29. The
    // name is sent as its text key, whereas rewardName further down carries the displayed text.
    EXPECT_EQ(
        Text(collected.front(), "additionalData"),
        R"({"current-trustfund-claimed":1,"trustfund-name":"TRUST_FUND_NAME","total-claims-remaining":29})");
    EXPECT_EQ(
        Text(collected.back(), "additionalData"),
        R"({"current-trustfund-claimed":30,"trustfund-name":"TRUST_FUND_NAME","total-claims-remaining":0})");
    EXPECT_EQ(Text(*collected.back().Find("reward"), "rewardName"), "Trust Fund");
}

TEST_F(TrustFundTest, EveryClaimSchedulesTheReminderThirtyHoursLaterOnTheDeviceClock) {
    StartGame([](PlayerData& save) { Enrol(save.TrustFund); });
    Frames(2);
    // Taken just before the claim and from the device's local clock, since the reminder is due by
    // that clock and not by the synchronised one.
    const DateTime before = GetApp().GetClock().LocalNow();
    Controller().GiveRewards(*Controller().TrustFundData);
    const int id = MobileNotifications::GetNotificationId("trust_fund_ready");
    bool found = false;
    for (const DeviceNotification& n : GetServices().GetNotifications().Scheduled()) {
        // Other reminders may be scheduled as well, so the search goes by id.
        if (n.id != id) continue;
        found = true;
        EXPECT_EQ(n.title, "Rewards from your Trust Fund are here!");
        EXPECT_EQ(n.text, "Your grandparents sent you a gift... time to open it!");
        // Two seconds of slack cover the time between reading the clock and scheduling.
        EXPECT_LE(std::abs(SecondsBetween(before.AddSeconds(30 * 3600.0), n.fireTime)), 2);
    }
    // If no reminder matched, the loop would have checked nothing; this makes that a failure.
    EXPECT_TRUE(found);
}

// The daily reset is at 10:00. The test claims on either side of it, then lets a running tracker
// cross it.
TEST_F(TrustFundTest, AClaimBeforeTheResetWaitsForItAndOneAtTheResetWaitsADay) {
    struct Case {
        int hour, minute;
        DateTime next;
    };
    // At 09:59 the next claim is one minute off, the same day. At 10:00 sharp that day's reset
    // counts as past, so the next is 24 hours later.
    for (const Case& c : {Case{9, 59, DateTime::FromParts(2027, 3, 1, 10)},
                          Case{10, 0, DateTime::FromParts(2027, 3, 2, 10)}}) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        StartGame([](PlayerData& save) { Enrol(save.TrustFund); },
                  DateTime::FromParts(2027, 3, 1, c.hour, c.minute));
        Controller().GiveRewards(*Controller().TrustFundData);
        EXPECT_LE(SecondsApart(PersistentData::Data().TrustFund.ClaimTimestamp, c.next), 1);
        EXPECT_FALSE(PersistentData::Data().TrustFund.CanClaim);
    }
    // The tracker of the last claim opens the next one at the reset, with its window.
    StartGame([](PlayerData& save) { Enrol(save.TrustFund); }, DateTime::FromParts(2027, 3, 1, 9, 59));
    Frames(60);  // the opening wait shows the first claim
    ASSERT_TRUE(CollectShown());
    Collect().Collect();
    Frames(60);
    // Closed by hand, so that a window found open later must have been opened by the tracker.
    UIViewTrustFund::Close();
    // 150 frames of half a second are 75 seconds, which takes a game started at 09:59 past the
    // reset.
    Frames(150, 0.5);  // past 10:00
    EXPECT_TRUE(PersistentData::Data().TrustFund.CanClaim);
    EXPECT_TRUE(CollectShown());
    EXPECT_EQ(Collect().Data()->Type, TrustFundType::Regular);
}

// Enrols in both plans and follows the screen from its own opening through both claims.
TEST_F(TrustFundTest, WithBothPlansClaimableTheMegaWindowComesFirstAndTheRegularFollowsItsClaim) {
    StartGame([](PlayerData& save) {
        Enrol(save.TrustFund);
        Enrol(save.TrustFundMega);
    });
    Frames(60);
    ASSERT_TRUE(CollectShown());
    EXPECT_EQ(Collect().Data()->Type, TrustFundType::Mega);
    Collect().Collect();
    // Read straight after the click: the claim is booked at once, while the gifts and the next
    // window take frames.
    EXPECT_EQ(PersistentData::Data().TrustFundMega.DaysClaimed, 1);
    Frames(60);  // the screen steps aside for the gifts, then comes back
    ASSERT_TRUE(CollectShown());
    EXPECT_EQ(Collect().Data()->Type, TrustFundType::Regular);
    Collect().Collect();
    EXPECT_EQ(PersistentData::Data().TrustFund.DaysClaimed, 1);
    Frames(60);
    // With both plans claimed there is nothing left to offer, so the screen stays closed.
    EXPECT_FALSE(UIViewTrustFund::IsOpen());
}

TEST_F(TrustFundTest, AClaimOfOnePlanDoesNotLeaveTheOtherPlansOldTrackerRunning) {
    // The mega plan waits for 10:00; claiming the regular plan then re-arms the mega tracker.
    StartGame(
        [](PlayerData& save) {
            Enrol(save.TrustFund);
            Enrol(save.TrustFundMega);
        },
        DateTime::FromParts(2027, 3, 1, 9, 58));
    Controller().GiveRewards(*Controller().MegaTrustFundData);
    // Kept as a plain pointer to the first tracker, because the claim below puts another in its
    // place.
    TimeTracker* first = Controller().GetTimeTracker(TrustFundType::Mega);
    ASSERT_NE(first, nullptr);
    Controller().GiveRewards(*Controller().TrustFundData);
    // Asked before another frame runs. A tracker replaced but still counting would expire at 10:00
    // beside the new one and open the claim a second time.
    EXPECT_FALSE(first->IsCounting());  // stopped, not merely replaced
    Frames(2);

    int enabled = 0;
    // Declared after the counter and so destroyed before it, which ends the subscription while the
    // counter still exists.
    Lifetime probe;
    // Fetched again, as the regular claim has given the mega plan a new tracker.
    Controller().GetTimeTracker(TrustFundType::Mega)->OnTimeExpired.AddWatched(probe.GetWatch(), [&](int) {
        ++enabled;
    });
    // 300 half-second frames are 150 seconds; from 09:58 that leads to about half a minute after
    // the reset.
    Frames(300, 0.5);  // past 10:00
    EXPECT_EQ(enabled, 1);
    ASSERT_TRUE(PersistentData::Data().TrustFundMega.CanClaim);
    // Claimed at the reset, the plan waits a whole day: nothing else may hand out a second claim.
    Controller().GiveRewards(*Controller().MegaTrustFundData);
    // The next claim is now due at 10:00 the following day, so another 150 seconds must not open
    // it.
    Frames(300, 0.5);
    EXPECT_FALSE(PersistentData::Data().TrustFundMega.CanClaim);
    EXPECT_EQ(PersistentData::Data().TrustFundMega.DaysClaimed, 2);
}

// Tries three task lists. On lists 1 and 2 nothing opens at the start; on 2 the named upgrade is
// then bought to bring the introduction, and on 3 it opens by itself.
TEST_F(TrustFundTest, TheIntroductionFollowsTheFifthUpgradeOfListTwoOrComesAtStartFromListThree) {
    struct Case {
        int list;
        bool atStart;
    };
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.list);
        StartGame([&](PlayerData& save) {
            // Clearing the purchased upgrades leaves the introduction's upgrade still to be
            // bought.
            save.CurrentTaskListId = c.list;
            save.PurchasedUpgrades.clear();
        });
        Frames(20);  // inside the opening wait
        EXPECT_FALSE(UIViewTrustFund::IsOpen());
        Frames(40);
        EXPECT_EQ(PurchaseShown(), c.atStart);
        // The preference, the window and the shop entry are checked together, since the
        // introduction switches all three.
        EXPECT_EQ(GetApp().GetPreferences().HasKey(TrustFundController::kPopupPref), c.atStart);
        EXPECT_EQ(Controller().ShopUI->ActiveSelf(), c.atStart);
        if (c.list != 2) continue;
        UpgradeController& upgrades = UpgradeController::Instance();
        UpgradeData* fifth = nullptr;
        // Found by name and not by position, so the test holds if the order of the list changes.
        for (const auto& upgrade : upgrades.RoomUpgradeList)
            if (upgrade && upgrade->Name == TrustFundController::kIntroUpgrade) fifth = upgrade.Get();
        ASSERT_NE(fifth, nullptr);
        upgrades.PurchaseUpgrade(*fifth);
        Frames(60);
        EXPECT_TRUE(PurchaseShown());
        EXPECT_TRUE(Controller().ShopUI->ActiveSelf());
    }
    // Once per installation.
    RestartGame();
    // The last case, list 3, has shown the introduction and stored its preference. The same folder
    // must keep it from opening again, even though the list still calls for it.
    Frames(60);
    EXPECT_FALSE(UIViewTrustFund::IsOpen());
}

TEST_F(TrustFundTest, AnEnrolledPlayerKeepsTheGroupUnderWhichTheyBought) {
    struct Case {
        bool enrolled;
        const char* regular;
        int group;
    };
    for (const Case& c : {Case{true, kRegularB, 2}, Case{false, kRegularA, 1}}) {
        SCOPED_TRACE(c.enrolled);
        // Makes the two sources disagree: the preference remembers group 2, the configuration now
        // says 1. An enrolled player stays with 2 and the configuration is set to match; anyone
        // else follows the 1.
        beforeScene = [&] {
            GetApp().GetPreferences().SetInt(TrustFundController::kABPref, 2);
            MaxABConfig::Variables().TrustFundGroup = 1;
        };
        StartGame([&](PlayerData& save) {
            // Enrolled in mid-plan with the next claim in the future, so no collect window
            // interferes.
            if (c.enrolled) Enrol(save.TrustFund, false, 3);
        });
        EXPECT_EQ(Controller().TrustFundData->Id, c.regular);
        EXPECT_EQ(MaxABConfig::Variables().TrustFundGroup, c.group);
    }
}

TEST_F(TrustFundTest, ASevenDayPlanCountsItsDaysDownAndReturnsToSaleAfterTheLast) {
    StartGame([](PlayerData& save) { Enrol(save.TrustFund); });
    // A copy, so that shortening the plan to seven days does not change the shared plan data.
    auto week = std::make_shared<TrustFundRewardData>(*Controller().TrustFundData);
    week->MaxDays = 7;
    Controller().TrustFundData = week;
    Frames(60);
    ASSERT_TRUE(CollectShown());
    // The window opened with the thirty-day plan and has to be set up again for the shorter one.
    Collect().Setup(week);
    // The claim on offer counts as taken: 7 - (0 + 1) = 6.
    EXPECT_EQ(Collect().DaysRemainingText->text, "6 days remaining");
    EXPECT_EQ(Collect().DailyGemAmount->GemAmount->text, "110");
    for (int day = 1; day < 7; ++day) {
        // Reopens the claim by hand in place of waiting for a reset. Setup follows each time, as
        // the window's state comes from the save.
        PersistentData::Data().TrustFund.CanClaim = true;
        Collect().Setup(week);
        Collect().Collect();
    }
    EXPECT_EQ(PersistentData::Data().TrustFund.DaysClaimed, 6);
    Frames(40);  // the screen steps aside for the gifts, then comes back
    // After a claim with no other plan, the window stays with the way out and to the plans.
    EXPECT_TRUE(CollectShown());
    EXPECT_TRUE(Collect().CloseButton->GetObject().ActiveSelf());
    EXPECT_TRUE(Collect().CollectedScrim->ActiveSelf());
    EXPECT_TRUE(Collect().OtherPlanButton->GetObject().ActiveSelf());
    EXPECT_FALSE(Collect().CollectButton->GetObject().ActiveSelf());

    // The seventh claim: 7 - (6 + 1) = 0, which has its own text instead of "0 days". The gems are
    // 10, as the instant part went out with the first claim.
    PersistentData::Data().TrustFund.CanClaim = true;
    Collect().Setup(week);
    EXPECT_EQ(Collect().DaysRemainingText->text, "No more days remaining!");
    EXPECT_EQ(Collect().DailyGemAmount->GemAmount->text, "10");
    Collect().Collect();
    Frames(60);
    // Once the plan is over, the plans are shown in place of the collect window, and the card
    // offers the plan for sale again.
    EXPECT_TRUE(PurchaseShown());
    EXPECT_FALSE(PersistentData::Data().TrustFund.Activated);
    EXPECT_TRUE(Card(TrustFundType::Regular).RewardsPanel->ActiveSelf());
    EXPECT_FALSE(Card(TrustFundType::Regular).EnrolledPanel->ActiveSelf());
}

TEST_F(TrustFundTest, PlanCardsShowTheWholePlanOrTheWayToTheNextClaim) {
    // Task list 1 keeps the introduction away, and 09:00 leaves exactly one hour to the reset.
    StartGame([](PlayerData& save) { save.CurrentTaskListId = 1; }, DateTime::FromParts(2027, 3, 1, 9, 0));
    View().ShowPurchaseWindow();
    Frames(2);
    TrustFundOfferUI& regular = Card(TrustFundType::Regular);
    EXPECT_TRUE(regular.RewardsPanel->ActiveSelf());
    // The card shows the sum over the whole plan, 30 × 10 = 300 gems; the instant 100 are listed
    // apart.
    EXPECT_EQ(regular.DailyGemAmount->GemAmount->text, "300");
    EXPECT_EQ(regular.InstantGemAmount->text, "+100");
    EXPECT_EQ(regular.MaxDayLoginText->text, "30 days login rewards");
    EXPECT_EQ(regular.Reward1AmountText->text, "x30");
    EXPECT_FALSE(regular.Reward2->GetObject().ActiveSelf());
    EXPECT_EQ(regular.CostText->text, "$4.99");
    EXPECT_EQ(regular.NameText->text, "Trust Fund");

    // Enrolled, the claim taken at 09:00: the countdown runs to 10:00.
    Enrol(PersistentData::Data().TrustFund);
    Controller().GiveRewards(*Controller().TrustFundData);
    View().ShowPurchaseWindow();
    Frames(2);
    EXPECT_TRUE(regular.EnrolledPanel->ActiveSelf());
    // One claim is made, so 30 - 1 = 29.
    EXPECT_EQ(regular.DaysRemainingText->text, "29 days remaining");
    EXPECT_TRUE(regular.CollectIn->ActiveSelf());
    EXPECT_FALSE(regular.CollectButton->GetObject().ActiveSelf());
    const double left = Controller().GetTimeTracker(TrustFundType::Regular)->SecondsToNext();
    // The tracker must agree with the synchronised clock's own reckoning of the reset; the
    // tolerance allows for the frames run since.
    EXPECT_NEAR(left, NetworkTime::GetSecondsToDailyReset(), 2.5);
    EXPECT_NEAR(left, 3600, 5);
    // The label reads one second above the whole seconds left, hence the + 1.
    EXPECT_EQ(regular.CollectInText->text,
              "COLLECT IN \n" + UIController::FormatTime(static_cast<float>(left) + 1));
    // 1810 frames of 2 seconds are 3620 seconds, a little more than the hour that was left.
    Frames(1810, 2.0);  // past 10:00
    EXPECT_FALSE(regular.CollectIn->ActiveSelf());
    EXPECT_TRUE(regular.CollectButton->GetObject().ActiveSelf());
}

TEST_F(TrustFundTest, ABoughtPlanOpensItsFirstClaimAndSurvivesARestart) {
    StartGame([](PlayerData& save) { save.CurrentTaskListId = 1; });
    // Marks the introduction as shown, so that the purchase window seen here is the one the test
    // opened.
    GetApp().GetPreferences().SetInt(TrustFundController::kPopupPref, 1);
    View().ShowPurchaseWindow();
    Frames(2);
    // The attribution service, which verifies the purchase, starts as the game's start-up would.
    GameInit::InitializeAdjust();
    Card(TrustFundType::Mega).PurchaseButton->OnClick();
    // The click starts the purchase; the store's sheet is up and can be answered after these
    // frames.
    Frames(2);
    static_cast<LocalStore&>(GetServices().GetStore()).Sheet().Answer(true);
    // The verification answers and the grant follows at the end of a later frame.
    for (int i = 0; i < 60 && !PersistentData::Data().TrustFundMega.Activated; ++i) Frames(1);
    Frames(2);
    const TrustFundSaveData& mega = PersistentData::Data().TrustFundMega;
    EXPECT_TRUE(mega.Activated);
    EXPECT_TRUE(mega.CanClaim);
    // Buying does not count as a claim: the first one is still open and starts from day 0.
    EXPECT_EQ(mega.DaysClaimed, 0);
    ASSERT_TRUE(CollectShown());
    EXPECT_EQ(Collect().Data()->Type, TrustFundType::Mega);
    EXPECT_FALSE(View().PurchaseWindow->GetObject().ActiveSelf());

    // Nothing is saved by the test itself here, so the plan survives just if the purchase wrote it
    // to disk.
    RestartGame();
    EXPECT_TRUE(PersistentData::Data().TrustFundMega.Activated);
    EXPECT_TRUE(PersistentData::Data().TrustFundMega.CanClaim);
    // Long enough for the opening wait, after which the unclaimed day brings its window up without
    // a click.
    Frames(60);
    ASSERT_TRUE(CollectShown());
    EXPECT_EQ(Collect().Data()->Type, TrustFundType::Mega);
}

TEST_F(TrustFundTest, TheShopEntryWaitsForTheIntroductionAndOpensThePlans) {
    StartGame([](PlayerData& save) { save.CurrentTaskListId = 1; });
    Frames(2);
    EXPECT_FALSE(Controller().ShopUI->ActiveSelf());
    // Stands for an introduction that was shown earlier; the restart lets the controller read it
    // as it starts.
    GetApp().GetPreferences().SetInt(TrustFundController::kPopupPref, 1);
    RestartGame();
    Frames(2);
    ASSERT_TRUE(Controller().ShopUI->ActiveSelf());
    // Clicked directly. The window is checked without a frame between, so the button must open it
    // at once.
    Controller().ShopUI->GetComponent<ShopTrustFundUI>()->InvestButton->OnClick();
    EXPECT_TRUE(PurchaseShown());
    const auto ui = Events("product", "uiInteraction");
    ASSERT_FALSE(ui.empty());
    // The last event is the one caused by the click, as others may have been sent before it.
    EXPECT_EQ(Text(ui.back(), "uiAction"), "enter");
    EXPECT_EQ(Text(ui.back(), "uiLocation"), "store");
    EXPECT_EQ(Text(ui.back(), "uiName"), "trustfund");
    EXPECT_EQ(Text(ui.back(), "uiSubName"), "purchase");
}

}  // namespace
}  // namespace nest

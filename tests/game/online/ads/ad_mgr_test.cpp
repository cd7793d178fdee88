// The ad manager: rewarded videos pay only when watched, the music comes back whatever happens,
// interstitials keep their pace and gates, and the banner belongs to the board.
#include <gtest/gtest.h>

#include "../online_test.h"
#include "board/board_screen/ui_view_board.h"
#include "economy/levels/level_controller.h"
#include "engine/core/object.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/framework/ui_safe_area_rect.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "online/ads/ad_mgr.h"
#include "services/ads/local_ad_mediation.h"
#include "services/services.h"

namespace nest {
namespace {

// The fixture provides a sound controller to watch the muting and sets task list 1, because no
// interstitial shows at list 0. Starting the ads is left to the tests, since some must first make
// the service fail.
class AdMgrTest : public testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        PersistentData::Data().CurrentTaskListId = 1;
        sound_ = &Scene().CreateObject("Sound").AddComponent<SoundController>();
        ads_ = &AdMgr::Instance();
    }

    // 5.2 s is long enough to earn the reward. The frames after closing let the ad manager handle
    // the result.
    void WatchToTheEnd() {
        For(5.2);
        Mediation().Screen().Close();
        Frames(3);
    }
    // Closing after 1 s comes before the reward is earned.
    void CloseEarly() {
        For(1);
        Mediation().Screen().Close();
        Frames(3);
    }
    double Now() { return GetApp().GetClock().GameTime(); }
    // The return type needs its namespace because inside the class the name Scene means this
    // method.
    nest::Scene& Scene() { return *GetApp().GetScenes().Current(); }
    LocalAdMediation& Mediation() { return static_cast<LocalAdMediation&>(GetServices().GetAds()); }
    bool Showing() { return Mediation().Screen().IsShowing(); }

    SoundController* sound_ = nullptr;
    AdMgr* ads_ = nullptr;
    // Owner for the event handlers that the tests add.
    Lifetime life_;
};

TEST_F(AdMgrTest, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndOnlyTheNewestRequestCanPay) {
    StartAds();
    int paidFirst = 0, paidSecond = 0, failed = 0;
    ads_->ShowRewardedAd(
        RVType::energy, [&] { ++paidFirst; }, [&] { ++failed; });
    // An assertion that stops the test, because the steps below close the ad that must be showing
    // here.
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(sound_->MusicSourceMuted()) << "the music is muted while a video plays";
    CloseEarly();
    EXPECT_EQ(paidFirst, 0);
    // Closing early is not a failure: neither the paying nor the failure action runs, and no event
    // is sent.
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(sound_->MusicSourceMuted());
    EXPECT_TRUE(Events("product", "rewarded_video").empty());

    For(1);  // the next video loads
    // This request passes no failure action, which is optional.
    ads_->ShowRewardedAd(RVType::gem, [&] { ++paidSecond; });
    WatchToTheEnd();
    EXPECT_EQ(paidFirst, 0) << "a new request replaces the actions of the one before";
    EXPECT_EQ(paidSecond, 1);
    EXPECT_FALSE(sound_->MusicSourceMuted());
    EXPECT_EQ(PersistentData::CumulativeCount().RewardedWatched, 1);
    const auto videos = Events("product", "rewarded_video");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_FALSE(Flag(videos[0], "is_ad_view_fail"));
    EXPECT_EQ(Text(videos[0], "rv_placement"), "gem");
    EXPECT_EQ(Events("product", "rewarded_video_complete").size(), 1u);
}

TEST_F(AdMgrTest, AVideoThatCannotShowRunsTheFailureActionAndGivesTheMusicBack) {
    StartAds();
    // An ad put up directly on the screen occupies it, so the loaded video is ready but cannot be
    // shown.
    Mediation().Screen().Show({"🛋️", "Busy", "Another ad is on screen", "OK"},
                              HouseAdScreen::Kind::Interstitial, 30);
    int paid = 0, failed = 0;
    ads_->ShowRewardedAd(
        RVType::bubble, [&] { ++paid; }, [&] { ++failed; });
    // The outcome is checked a few frames later, as it need not arrive within the call.
    Frames(3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(sound_->MusicSourceMuted()) << "the video never played, so the music must not stay muted";
}

TEST_F(AdMgrTest, WithNoVideoReadyNothingRunsButThePlacementIsRemembered) {
    // Set before the ads start, so that the very first load fails and no video is ever ready.
    // Unlike a video that fails to show, this case runs neither action.
    GetServices().GetSwitches().SetFailing(ServiceName::Ads, true);
    StartAds();
    int ran = 0;
    ads_->ShowRewardedAd(
        RVType::daily_mission, [&] { ++ran; }, [&] { ++ran; });
    Frames(3);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(sound_->MusicSourceMuted());
    EXPECT_EQ(ads_->CurrentRVType, RVType::daily_mission);
    For(3);  // the retry after 2 s fails too, and reports the placement asked for last
    const auto failures = Events("product", "rewarded_video");
    // At least the first load and its retry have failed by now. The last event belongs to the
    // retry, which came after the request and so carries its placement.
    ASSERT_GE(failures.size(), 2u);
    EXPECT_TRUE(Flag(failures.back(), "is_ad_view_fail"));
    EXPECT_EQ(Text(failures.back(), "rv_placement"), "daily_mission");
}

TEST_F(AdMgrTest, FailedLoadsAreRetriedAfterDoublingWaitsOfAtMost64Seconds) {
    GetServices().GetSwitches().SetFailing(ServiceName::Ads, true);
    int failures = 0;
    // Added before Init, so that the first failed load is counted as well.
    Mediation().OnRewardedAdLoadFailed.Add(life_,
                                           [&](const std::string&, const AdErrorInfo&) { ++failures; });
    Mediation().InitializeSdk();
    Frames(2);
    ads_->Init();
    // Each load takes 0.5 s to fail; the waits are 2, 4, 8, 16, 32, 64, 64: the eighth fails at 194.5 s
    // after the start (without the cap it would come at 258.5 s).
    For(190, 0.05);
    // The seventh failure comes at about 130 s, and the eighth is still waiting out its 64 s.
    EXPECT_EQ(failures, 7);
    For(10, 0.05);
    // A wait doubled to 128 s would leave the count at seven here.
    EXPECT_EQ(failures, 8);
    EXPECT_EQ(ads_->RvRetryAttempt, 8);

    GetServices().GetSwitches().SetFailing(ServiceName::Ads, false);
    // 65 s covers the longest wait of 64 s and the 0.5 s that a load takes, wherever in the wait
    // the service recovered.
    For(65, 0.05);
    EXPECT_EQ(ads_->RvRetryAttempt, 0) << "a load that succeeds resets the wait";
}

TEST_F(AdMgrTest, InterstitialsWaitOutTheCooldownFromTheFirstBoardVisit) {
    StartAds();
    int dismissed = 0;
    AdMgr::OnInterDismissed().Add(life_, [&] { ++dismissed; });
    // The first board visit sets the earliest time for an interstitial to one full delay from now,
    // here 60 s.
    ads_->SetFirstInterTime();
    EXPECT_NEAR(ads_->NextInterAdTime, Now() + 60, 0.01);
    // The two attempts, at 59 s and 60.5 s, lie on either side of the end of the cooldown.
    For(59);
    ads_->ShowInterstitial();
    EXPECT_FALSE(Showing());
    For(1.5);
    ads_->ShowInterstitial();
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(sound_->MusicSourceMuted());
    EXPECT_EQ(Events("product", "interstitial_video").size(), 1u);

    For(3.5);
    Mediation().Screen().Close();
    Frames(3);
    EXPECT_EQ(dismissed, 1);
    // The same count is kept twice, in the saved data and in the preferences.
    EXPECT_EQ(PersistentData::CumulativeCount().IntersWatched, 1);
    EXPECT_EQ(GetApp().GetPreferences().GetInt("CUMULITIVE_INTERS"), 1);
    EXPECT_EQ(Events("product", "interstitial_video_complete").size(), 1u);
    EXPECT_FALSE(sound_->MusicSourceMuted());
    const float next = ads_->NextInterAdTime;
    // Showing the ad has started a new cooldown of the full delay. The tolerance is wider than
    // above because some frames have passed since the close.
    EXPECT_NEAR(next, Now() + 60, 0.1);
    ads_->SetFirstInterTime();
    EXPECT_EQ(ads_->NextInterAdTime, next) << "only the first board visit of a run starts the cooldown";
    EXPECT_TRUE(ads_->IsInterInCooldown());
}

TEST_F(AdMgrTest, APaidRewardedVideoHoldsInterstitialsBackForHalfTheDelay) {
    StartAds();
    ads_->InterAdDelay = 45;
    double paidAt = -1;
    // The time is taken inside the action, because the closing frames that follow would make a
    // later reading too late.
    ads_->ShowRewardedAd(RVType::spin, [&] { paidAt = Now(); });
    WatchToTheEnd();
    // Half of 45 s is 22.5 s, counted from the payment.
    EXPECT_NEAR(ads_->NextInterAdTime, paidAt + 22.5, 0.01);
    // Moves to 22 s after the payment, just short of the limit; one more second then passes it.
    For(paidAt + 22 - Now());
    ads_->ShowInterstitial();
    EXPECT_FALSE(Showing());
    For(1);
    ads_->ShowInterstitial();
    EXPECT_TRUE(Showing());
}

TEST_F(AdMgrTest, NoInterstitialWithoutTheLevelOrAfterRemoveAdsWhateverTheTimers) {
    StartAds();
    // No cooldown has been started in this test, so the task list alone holds the ad back.
    PersistentData::Data().CurrentTaskListId = 0;
    ads_->ShowInterstitial();
    EXPECT_FALSE(Showing()) << "never during the first task list";

    // List 5 lifts the first gate, which leaves the remove-ads purchase as the reason for the
    // refusal below.
    PersistentData::Data().CurrentTaskListId = 5;
    AdMgr::IAPRemoveAds();
    EXPECT_TRUE(PersistentData::Data().RemoveAds);
    ads_->ShowInterstitial();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(Events("product", "interstitial_video").empty());

    // Remove-ads is saved at once, and buying it again (a restore) changes nothing.
    const auto saved = GetApp().GetDataFolder().Read(PersistentData::kFileName);
    // The file is read back without running a frame, so the purchase itself must have written it.
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"RemoveAds\":true"), std::string::npos);
    AdMgr::IAPRemoveAds();
    EXPECT_TRUE(PersistentData::Data().RemoveAds);

    int paid = 0;
    ads_->ShowRewardedAd(RVType::energy, [&] { ++paid; });
    WatchToTheEnd();
    EXPECT_EQ(paid, 1) << "rewarded videos stay";
}

TEST_F(AdMgrTest, AFailedLoadInTheLoadingSceneBuildsNoGameController) {
    // Loads the loading scene, which should hold neither controller. One found at the end would
    // have been created while the failed load was handled.
    LoadScene(1);
    GetServices().GetSwitches().SetFailing(ServiceName::Ads, true);
    StartAds();
    // Makes sure that a load has failed and been reported; without it the two checks below would
    // prove nothing.
    ASSERT_FALSE(Events("product", "rewarded_video").empty());
    EXPECT_EQ(GetApp().GetScenes().FindObjectOfType<LevelController>(), nullptr);
    EXPECT_EQ(GetApp().GetScenes().FindObjectOfType<SoundController>(), nullptr);
}

// Adds a board screen with a safe area below it, so that the tests can see both the banner and the
// room made for it.
class BannerTest : public AdMgrTest {
protected:
    void SetUp() override {
        AdMgrTest::SetUp();
        Object& screen = Scene().CreateObject("Board screen");
        screen.AddComponent<RectTransform>();
        screen.AddComponent<Canvas>();
        UIViewBoard& board = screen.AddComponent<UIViewBoard>();
        Object& safe = Scene().CreateObject("Safe area", &screen);
        safe.AddComponent<RectTransform>();
        safe_ = &safe.AddComponent<UISafeAreaRect>();
        // The board needs this link, through which the banner code can reach the safe area.
        board.SafeArea = Handle<UISafeAreaRect>(safe_);
        // Lets the new components start before the ads do.
        Frames(1);
        StartAds();
    }
    bool BannerShowing() { return Mediation().Banner().IsShowing(); }
    UISafeAreaRect* safe_ = nullptr;
};

TEST_F(BannerTest, TheBoardShowsTheBannerAndLeavesRoomForIt) {
    ASSERT_TRUE(UISafeAreaRect::CanShowAds());
    AdMgr::ShowBannerAd();
    EXPECT_TRUE(BannerShowing());
    // The bottom flag of the safe area tells whether the board leaves room for the banner.
    EXPECT_TRUE(safe_->bottom);
    AdMgr::HideBannerAd();
    EXPECT_FALSE(BannerShowing());
}

TEST_F(BannerTest, NoBannerOnTheEventBoardOrAfterRemoveAds) {
    SaveManager::SetEventBoard(true);
    AdMgr::ShowBannerAd();
    EXPECT_FALSE(BannerShowing());
    EXPECT_FALSE(safe_->bottom);
    // Switched back so that the second half tests the purchase alone.
    SaveManager::SetEventBoard(false);

    AdMgr::ShowBannerAd();
    // The banner has to be up here, or the next step could not show that the purchase takes it
    // down.
    ASSERT_TRUE(BannerShowing());
    AdMgr::IAPRemoveAds();
    EXPECT_FALSE(BannerShowing());
    EXPECT_FALSE(safe_->bottom);
    // Asking again after the purchase must not bring the banner back.
    AdMgr::ShowBannerAd();
    EXPECT_FALSE(BannerShowing());
}

TEST_F(BannerTest, AScreenTooWideForAdsLeavesTheBoardAsItIs) {
    GetApp().SetScreenSize({1000, 1000});
    // Format works out anew whether ads fit, so it has to follow the change of screen size.
    safe_->Format();
    ASSERT_FALSE(UISafeAreaRect::CanShowAds());
    AdMgr::ShowBannerAd();
    EXPECT_FALSE(BannerShowing());
    EXPECT_FALSE(safe_->bottom);
}

}  // namespace
}  // namespace nest

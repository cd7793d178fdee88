/*
 * Drives the local ad mediation frame by frame and checks which events it raises, in what order,
 * and what its ad screen and banner show meanwhile. The fixture subscribes in SetUp and turns the
 * events into short words in heard_, which the tests compare through Take. Loads and the start-up
 * answer on a later frame, so a test asks, lets frames pass and then looks. Version comparison
 * needs none of this and is checked from a plain table.
 */
#include "services/ads/local_ad_mediation.h"

#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "service_test.h"

namespace nest {
namespace {

/// The ad stand-in with its units loaded as the game loads them.
class AdsTest : public testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ads_ = dynamic_cast<LocalAdMediation*>(&S().GetAds());
        ASSERT_TRUE(ads_);
        const AdSettings& units = S().GetSettings().ads;
        inter_ = units.interstitialAdUnitId;
        rewarded_ = units.rewardedAdUnitId;
        banner_ = units.bannerAdUnitId;
        // These events share one handler signature, so a single lambda serves them, with the
        // event's address captured to tell them apart. The failures and the reward carry other
        // arguments and are subscribed one by one below.
        for (auto* event :
             {&ads_->OnInterstitialLoaded, &ads_->OnInterstitialDisplayed, &ads_->OnInterstitialHidden,
              &ads_->OnInterstitialRevenuePaid, &ads_->OnRewardedAdLoaded, &ads_->OnRewardedAdDisplayed,
              &ads_->OnRewardedAdHidden, &ads_->OnRewardedAdRevenuePaid, &ads_->OnBannerLoaded,
              &ads_->OnBannerRevenuePaid, &ads_->OnInterstitialClicked})
            event->Add(life_, [this, event](const std::string&, const AdInfo& info) { Heard(*event, info); });
        ads_->OnInterstitialLoadFailed.Add(
            life_, [this](const std::string&, const AdErrorInfo&) { heard_.push_back("inter load failed"); });
        ads_->OnRewardedAdLoadFailed.Add(life_, [this](const std::string&, const AdErrorInfo&) {
            heard_.push_back("rewarded load failed");
        });
        ads_->OnBannerLoadFailed.Add(life_, [this](const std::string&, const AdErrorInfo&) {
            heard_.push_back("banner load failed");
        });
        ads_->OnInterstitialDisplayFailed.Add(life_,
                                              [this](const std::string&, const AdErrorInfo&, const AdInfo&) {
                                                  heard_.push_back("inter display failed");
                                              });
        ads_->OnRewardedAdReceivedReward.Add(life_, [this](const std::string&, const AdReward&,
                                                           const AdInfo&) { heard_.push_back("reward"); });
    }

    // Matches by address. An event subscribed in SetUp but left out of this table would still
    // change lastInfo_, yet leave no word in heard_.
    void Heard(const AdMediation::AdEvent& event, const AdInfo& info) {
        const std::pair<const AdMediation::AdEvent*, const char*> names[] = {
            {&ads_->OnInterstitialLoaded, "inter loaded"},
            {&ads_->OnInterstitialDisplayed, "inter displayed"},
            {&ads_->OnInterstitialHidden, "inter hidden"},
            {&ads_->OnInterstitialRevenuePaid, "inter revenue"},
            {&ads_->OnRewardedAdLoaded, "rewarded loaded"},
            {&ads_->OnRewardedAdDisplayed, "rewarded displayed"},
            {&ads_->OnRewardedAdHidden, "rewarded hidden"},
            {&ads_->OnRewardedAdRevenuePaid, "rewarded revenue"},
            {&ads_->OnBannerLoaded, "banner loaded"},
            {&ads_->OnBannerRevenuePaid, "banner revenue"},
            {&ads_->OnInterstitialClicked, "inter clicked"}};
        for (const auto& [e, name] : names)
            if (e == &event) heard_.push_back(name);
        // Overwritten by each event that passes through here, so it describes the latest one; the
        // failures and the reward leave it alone.
        lastInfo_ = info;
    }

    void Initialize() {
        ads_->SetSdkKey(S().GetSettings().ads.sdkKey);
        ads_->InitializeSdk();
        Frames(1);
        ASSERT_TRUE(ads_->IsInitialized());
    }
    // Counts 60 frames to the second, plus one so that a wait ends just past its mark: Seconds(2)
    // runs 121 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60) + 1); }
    /// Taps a target by its name, through the real hit-testing.
    bool Tap(const std::string& name) {
        for (const auto& target : GetApp().GetEventSystem().ListTargets()) {
            if (target.name != name) continue;
            // Press and release go in on separate frames, both at the position listed before the
            // press. A true result means that the target was found and the tap sent, not that
            // anything reacted.
            GetApp().GetInput().Push({PointerEvent::Type::Down, 0, target.position});
            Frames(1);
            GetApp().GetInput().Push({PointerEvent::Type::Up, 0, target.position});
            Frames(1);
            return true;
        }
        return false;
    }
    // Empties the list as it returns it, so each comparison covers the events since the last Take.
    std::vector<std::string> Take() { return std::exchange(heard_, {}); }

    LocalAdMediation* ads_ = nullptr;
    std::string inter_, rewarded_, banner_;
    Lifetime life_;
    std::vector<std::string> heard_;
    AdInfo lastInfo_;
};

TEST_F(AdsTest, TheServiceReportsReadyOnALaterFrameWithItsConsentStateAndVariables) {
    std::optional<AdSdkConfiguration> ready;
    ads_->OnSdkInitialized.Add(life_, [&](const AdSdkConfiguration& c) { ready = c; });
    ads_->InitializeSdk();
    // Checked before a frame runs: the callback must not come from inside InitializeSdk.
    EXPECT_FALSE(ready);
    EXPECT_EQ(ads_->GetConsentDialogState(), ConsentDialogState::Unknown);
    Frames(1);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->consentDialogState, ConsentDialogState::DoesNotApply);
    EXPECT_EQ(ads_->GetVariable("inter_time", "fallback"), "fallback");
    ads_->LoadVariables();
    Frames(1);
    EXPECT_EQ(ads_->GetVariable("inter_time", "fallback"), "fallback");  // the shipped service sets none
}

TEST_F(AdsTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    Initialize();
    ads_->LoadRewardedAd(rewarded_);
    EXPECT_FALSE(ads_->IsRewardedAdReady(rewarded_));
    Seconds(1);
    ASSERT_TRUE(ads_->IsRewardedAdReady(rewarded_));
    EXPECT_EQ(Take(), std::vector<std::string>{"rewarded loaded"});

    ads_->ShowRewardedAd(rewarded_, "energy");
    EXPECT_TRUE(ads_->Screen().IsShowing());
    // Showing uses up the loaded ad, which is why the second round below loads again.
    EXPECT_FALSE(ads_->IsRewardedAdReady(rewarded_));
    Seconds(2);
    ASSERT_TRUE(Tap("AdClose"));  // early: nothing is paid
    Frames(1);
    EXPECT_FALSE(ads_->Screen().IsShowing());
    // Revenue is reported for showing the ad, so it is there even after an early close; what must
    // be missing is the reward.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"rewarded displayed", "rewarded revenue", "rewarded hidden"}));
    EXPECT_EQ(lastInfo_.placement, "energy");

    ads_->LoadRewardedAd(rewarded_);
    Seconds(1);
    ads_->ShowRewardedAd(rewarded_, "gem");
    // Long enough for the reward, which comes while the ad is still open and so stands before the
    // hidden event.
    Seconds(6);
    EXPECT_TRUE(ads_->Screen().IsShowing());  // paid, and waiting for the player to close it
    ASSERT_TRUE(Tap("AdClose"));
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded loaded", "rewarded displayed", "rewarded revenue",
                                                "reward", "rewarded hidden"}));
    EXPECT_GT(lastInfo_.revenue, 0);
}

TEST_F(AdsTest, AnInterstitialCoversTheGameUntilClosedAndShowsOnlyWhenLoaded) {
    Initialize();
    ads_->ShowInterstitial(inter_, {});
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"inter display failed"});
    EXPECT_FALSE(ads_->Screen().IsShowing());

    ads_->LoadInterstitial(inter_);
    Seconds(1);
    ads_->ShowInterstitial(inter_, {});
    Frames(1);
    const auto targets = GetApp().GetEventSystem().ListTargets();
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.front().name, "AdClose");  // over everything
    // The action tap counts as a click and leaves the ad up, so the close button can still be
    // tapped after it.
    ASSERT_TRUE(Tap("AdAction"));
    ASSERT_TRUE(Tap("AdClose"));
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inter loaded", "inter displayed", "inter revenue",
                                                "inter clicked", "inter hidden"}));
}

TEST_F(AdsTest, TheAdsSwitchStopsEveryLoadAndTheBanner) {
    Initialize();
    ads_->CreateBanner(banner_, BannerPosition::BottomCenter);
    S().GetSwitches().SetFailing(ServiceName::Ads, true);
    ads_->LoadInterstitial(inter_);
    ads_->LoadRewardedAd(rewarded_);
    ads_->ShowBanner(banner_);
    Seconds(1);
    EXPECT_FALSE(ads_->IsInterstitialReady(inter_));
    EXPECT_FALSE(ads_->IsRewardedAdReady(rewarded_));
    EXPECT_FALSE(ads_->Banner().IsShowing());
    auto heard = Take();
    // Sorted so that the order in which the three failures arrive does not matter; the comparison
    // still wants each exactly once.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"banner load failed", "inter load failed", "rewarded load failed"}));

    S().GetSwitches().SetFailing(ServiceName::Ads, false);
    // The banner created before the switch was set is shown again without another CreateBanner. It
    // is up within the call, while its events are read after a frame.
    ads_->ShowBanner(banner_);
    EXPECT_TRUE(ads_->Banner().IsShowing());
    EXPECT_FALSE(ads_->Banner().Line().empty());
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded", "banner revenue"}));
    ads_->HideBanner(banner_);
    EXPECT_FALSE(ads_->Banner().IsShowing());
}

TEST(AdMediationTest, VersionsCompareNumberByNumberAMissingPartBeingZero) {
    struct Case {
        const char* a;
        const char* b;
        VersionComparison result;
    };
    // Parts compare as numbers: 1.10 beats 1.9 because 10 is more than 9, where text order would
    // say otherwise. The first difference decides, as in 2 against 1.99.99. An empty version
    // counts as zero, and the letter in 1.2b adds nothing to its 2.
    const Case cases[] = {
        {"1.2.3", "1.2.3", VersionComparison::Equal},  {"1.2", "1.2.0", VersionComparison::Equal},
        {"1.10", "1.9", VersionComparison::Greater},   {"0.9.9", "1.0", VersionComparison::Lesser},
        {"2", "1.99.99", VersionComparison::Greater},  {"", "0.0", VersionComparison::Equal},
        {"1.2.3", "1.2.4", VersionComparison::Lesser}, {"1.2b", "1.2", VersionComparison::Equal}};
    for (const Case& c : cases)
        EXPECT_EQ(AdMediation::CompareVersions(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

}  // namespace
}  // namespace nest

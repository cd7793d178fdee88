/*
 * Runs the rewarded videos, interstitials and banner on top of the mediation service, and reports
 * their revenue. Init reads the ad unit ids, subscribes to the service's events and starts the
 * first loads; after that each hidden or failed ad leads to the next load, so the cycle keeps
 * itself going. Interstitials are held back by a purchase, by progress and by NextInterAdTime,
 * which rewarded videos move as well. Music is muted while a full-screen ad plays and must be
 * restored on every way out of it.
 */
#include "online/ads/ad_mgr.h"

#include <algorithm>
#include <cmath>

#include "board/board_screen/ui_view_board.h"
#include "economy/levels/level_controller.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/core/timers.h"
#include "engine/time/clock.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/framework/ui_safe_area_rect.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/startup/game_init.h"
#include "online/analytics/analytics.h"
#include "online/consent/varnel_gdpr.h"
#include "services/services.h"
#include "store/deals/iap_daily_deal.h"

namespace nest {

namespace {

constexpr unsigned kBannerBackground = 0xFFFFFFFF;
/// How the attribution service names this mediation in revenue records, and its short name.
constexpr const char* kRevenueSource = "mediation_sdk";
constexpr const char* kPlatformName = "Mediation";

// Kept in the App's statics rather than in AdMgr, so listeners can subscribe without an AdMgr
// object.
struct AdStatics {
    Event<> onInterDismissed;
};

AdMediation& Mediation() {
    return GetServices().GetAds();
}

bool RemoveAdsBought() {
    return PersistentData::Data().RemoveAds;
}

}  // namespace

void AdMgr::MuteMusicForAd() {
    if (SoundController* sound = SoundController::Registered()) sound->ToggleMuteMusic(true);
}

void AdMgr::RestoreMusic() {
    // Passes on the state the controller reports instead of a plain false, so the end of an ad
    // does not by itself switch on music that counts as muted. It can run twice for one video, at
    // the reward and at the hiding, with no harm as it toggles nothing blindly.
    if (SoundController* sound = SoundController::Registered()) sound->ToggleMuteMusic(sound->MusicIsMuted());
}

Event<>& AdMgr::OnInterDismissed() {
    return App::Current().Static<AdStatics>().onInterDismissed;
}

void AdMgr::Initialize() {
    // Start-up initialises ads before the game scene exists, and the callbacks must last the run.
    if (!GetObject().Parent()) GetApp().GetScenes().KeepAcrossLoads(GetObject());
    const AdRules& rules = AdRules::Get();
    // Starting value only: ABData::CheckAdFreq replaces it with the A/B timer when a game scene
    // starts.
    InterAdDelay = rules.InterAdDelay;
    InterMinLevel = rules.InterMinLevel;
}

double AdMgr::Now() {
    return App::Current().GetClock().GameTime();
}

void AdMgr::Init() {
    // A second pass would subscribe every handler again, and each reward, revenue record and
    // reload would then happen twice.
    if (initialized_) {
        LogWarning("Ads already initialised");
        return;
    }
    initialized_ = true;
    const AdSettings& settings = GetServices().GetSettings().ads;
    // The ids must be in place before the three calls below, which load and create ads with them.
    InterstitialAdUnitId = settings.interstitialAdUnitId;
    RewardedAdUnitId = settings.rewardedAdUnitId;
    BannerAdUnitId = settings.bannerAdUnitId;
    InitializeRewardedAds();
    InitializeInterstitialAds();
    InitializeBannerAds();
    VarnelGDPR::OnScreenOpened().Add(*this, [] { HideBannerAd(); });
    LogInfo("Ads Init");
}

void AdMgr::InitializeRewardedAds() {
    // All handlers are added before the first load at the end, so that its result cannot be
    // missed.
    AdMediation& ads = Mediation();
    ads.OnRewardedAdLoaded.Add(
        *this, [this](const std::string& id, const AdInfo& info) { OnRewardedAdLoadedEvent(id, info); });
    ads.OnRewardedAdLoadFailed.Add(*this, [this](const std::string& id, const AdErrorInfo& error) {
        OnRewardedAdLoadFailedEvent(id, error);
    });
    ads.OnRewardedAdHidden.Add(
        *this, [this](const std::string& id, const AdInfo& info) { OnRewardedAdHiddenEvent(id, info); });
    ads.OnRewardedAdDisplayFailed.Add(
        *this, [this](const std::string& id, const AdErrorInfo& error, const AdInfo& info) {
            OnRewardedAdFailedToDisplayEvent(id, error, info);
        });
    ads.OnRewardedAdReceivedReward.Add(
        *this, [this](const std::string& id, const AdReward& reward, const AdInfo& info) {
            OnRewardedAdReceivedRewardEvent(id, reward, info);
        });
    ads.OnRewardedAdRevenuePaid.Add(
        *this, [this](const std::string& id, const AdInfo& info) { OnAdRevenuePaidEvent(id, info); });
    LoadRewardedAd();
}

void AdMgr::InitializeInterstitialAds() {
    AdMediation& ads = Mediation();
    ads.OnInterstitialLoaded.Add(
        *this, [this](const std::string& id, const AdInfo& info) { OnInterstitialLoadedEvent(id, info); });
    ads.OnInterstitialLoadFailed.Add(*this, [this](const std::string& id, const AdErrorInfo& error) {
        OnInterstitialLoadFailedEvent(id, error);
    });
    ads.OnInterstitialHidden.Add(
        *this, [this](const std::string& id, const AdInfo& info) { OnInterstitialDismissedEvent(id, info); });
    ads.OnInterstitialDisplayFailed.Add(
        *this, [this](const std::string& id, const AdErrorInfo& error, const AdInfo& info) {
            OnInterstitialFailedToDisplayEvent(id, error, info);
        });
    ads.OnInterstitialRevenuePaid.Add(
        *this, [this](const std::string& id, const AdInfo& info) { OnAdRevenuePaidEvent(id, info); });
    // Comes after the subscriptions for the same reason as with rewarded videos: a failed first
    // load must reach the retry handler.
    LoadInterstitial();
}

void AdMgr::InitializeBannerAds() {
    AdMediation& ads = Mediation();
    // Only creates the banner; it is ShowBannerAd that asks for it to appear. The banner has no
    // load or retry handlers here, just the one for revenue.
    ads.CreateBanner(BannerAdUnitId, BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(BannerAdUnitId, kBannerBackground);
    ads.OnBannerRevenuePaid.Add(
        *this, [this](const std::string& id, const AdInfo& info) { OnAdRevenuePaidEvent(id, info); });
}

// Rewarded videos.

void AdMgr::ShowRewardedAd(RVType placement, RewardAction reward, RewardAction failure) {
    // Callbacks belong to one request, so those of an earlier request are dropped first; otherwise
    // one video could pay two rewards. An empty action is simply not added.
    OnRewardReceived.Clear();
    if (reward) OnRewardReceived.Add(*this, std::move(reward));
    OnRewardFailed.Clear();
    if (failure) OnRewardFailed.Add(*this, std::move(failure));
    // Set before the readiness test, so the analytics of a later load failure name the placement
    // asked for last, even if no video was shown for it.
    CurrentRVType = placement;
    // When no video is ready, neither callback runs and the music is left alone.
    if (!initialized_ || !Mediation().IsRewardedAdReady(RewardedAdUnitId)) return;
    Mediation().ShowRewardedAd(RewardedAdUnitId);
    MuteMusicForAd();
}

void AdMgr::LoadRewardedAd() {
    Mediation().LoadRewardedAd(RewardedAdUnitId);
}

void AdMgr::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {
    // The next failure then counts as the first again and waits 2 seconds.
    RvRetryAttempt = 0;
}

void AdMgr::OnRewardedAdLoadFailedEvent(const std::string& /*adUnitId*/, const AdErrorInfo& /*errorInfo*/) {
    // Counted up before the delay is computed, so successive failures wait 2, 4, 8 seconds and so
    // on up to the cap. A successful load resets the count.
    ++RvRetryAttempt;
    Analytics::DDNA_LogEvent_rewardedvideo(CurrentRVType, true);
    GetApp().GetTimers().After(
        *this, RetryDelay(RvRetryAttempt), [this] { LoadRewardedAd(); }, true);
}

void AdMgr::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/, const AdReward& /*reward*/,
                                            const AdInfo& /*adInfo*/) {
    Analytics::IncreaseRewardedWatched(CurrentRVType);
    // A watched video also postpones the next interstitial, by a share of the usual delay: a delay
    // of 90 with a share of 0.5, for example, would give 45 seconds from now. The new time
    // replaces the old one, whichever is later.
    NextInterAdTime = static_cast<float>(Now() + InterAdDelay * AdRules::Get().RewardedCooldownShare);
    // The callbacks run before they are cleared, and the clearing keeps a repeated reward event
    // from paying again.
    OnRewardReceived();
    OnRewardReceived.Clear();
    OnRewardFailed.Clear();
    RestoreMusic();
}

void AdMgr::OnRewardedAdHiddenEvent(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {
    // Covers a video closed before its reward, where the reward handler never ran.
    RestoreMusic();
    LoadRewardedAd();
}

void AdMgr::OnRewardedAdFailedToDisplayEvent(const std::string& /*adUnitId*/, const AdErrorInfo& errorInfo,
                                             const AdInfo& /*adInfo*/) {
    LogWarning("Rewarded video could not be shown: {}", errorInfo.message);
    // The video never played, so the music it muted comes back here.
    RestoreMusic();
    OnRewardFailed();
    LoadRewardedAd();
}

// Interstitials.

void AdMgr::ShowInterstitial() {
    // The gates run in order and the first that fails ends the call. Callers such as
    // TriggerInterAd and ABData::ShowMergeInter rely on this and may ask at any moment.
    if (RemoveAdsBought()) {
        LogInfo("Ad Not Ready - Remove Ads Purchased");
        return;
    }
    // Progress is measured by the task list the player is on, not by the player's level.
    if (PersistentData::Data().CurrentTaskListId < InterMinLevel) {
        LogInfo("Ad Not Ready - Min level not reached");
        return;
    }
    const double now = Now();
    // The limit itself still counts as too early: with NextInterAdTime at 145, an ad at exactly
    // 145 is refused.
    if (now <= NextInterAdTime) {
        LogInfo("Ad not ready - Not time yet : {}s Left", NextInterAdTime - now);
        return;
    }
    if (!initialized_ || !Mediation().IsInterstitialReady(InterstitialAdUnitId)) return;
    Mediation().ShowInterstitial(InterstitialAdUnitId);
    MuteMusicForAd();
    Analytics::DDNA_LogEvent_intervideo();
}

void AdMgr::TriggerInterAd(const TaskData& /*task*/) {
    // The task is not looked at; any completed one is just an occasion to try.
    ShowInterstitial();
}

void AdMgr::SetFirstInterTime() {
    // A time already set by an earlier ad or call is kept, so repeated calls cannot push the first
    // interstitial further away.
    if (NextInterAdTime > 0) return;
    NextInterAdTime = static_cast<float>(Now() + InterAdDelay);
}

bool AdMgr::IsInterInCooldown() const {
    // Uses the same comparison as ShowInterstitial, so the two agree at the boundary; it says
    // nothing of the other gates there.
    return Now() <= NextInterAdTime;
}

void AdMgr::LoadInterstitial() {
    Mediation().LoadInterstitial(InterstitialAdUnitId);
}

void AdMgr::OnInterstitialLoadedEvent(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {
    InterRetryAttempt = 0;
}

void AdMgr::OnInterstitialLoadFailedEvent(const std::string& /*adUnitId*/, const AdErrorInfo& /*errorInfo*/) {
    // Interstitials keep their own count, so trouble with rewarded videos does not lengthen this
    // wait.
    ++InterRetryAttempt;
    GetApp().GetTimers().After(
        *this, RetryDelay(InterRetryAttempt), [this] { LoadInterstitial(); }, true);
}

void AdMgr::OnInterstitialDismissedEvent(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {
    PersistentData::IncrementCumulativeCounts(PersistentData::CumulativeCount().IntersWatched,
                                              PersistentData::INTERS_WATCHED, 1);
    // The first pair of parentheses fetches the event and the second raises it. Listeners run
    // before the new cooldown is set, so one that asks IsInterInCooldown still gets the answer for
    // the old time.
    OnInterDismissed()();
    // The cooldown starts when the ad is closed, not when it opened: closed at 100 with a delay of
    // 45, the next one has to wait until after 145.
    NextInterAdTime = static_cast<float>(Now() + InterAdDelay);
    RestoreMusic();
    Analytics::DDNA_LogEvent_intervideocomplete();
    LoadInterstitial();
}

void AdMgr::OnInterstitialFailedToDisplayEvent(const std::string& /*adUnitId*/, const AdErrorInfo& errorInfo,
                                               const AdInfo& /*adInfo*/) {
    LogWarning("Interstitial could not be shown: {}", errorInfo.message);
    // No ad was seen, so NextInterAdTime stays as it was and no new cooldown begins. The reload
    // follows at once, without the growing delay used for failed loads.
    RestoreMusic();
    LoadInterstitial();
}

double AdMgr::RetryDelay(int attempts) {
    // Gives seconds, doubling with each attempt until the cap: if the cap were 6, attempt 3 would
    // wait 8 and attempts from 6 on would wait 64.
    return std::pow(2.0, std::min(AdRules::Get().MaxRetryDoublings, attempts));
}

// The banner.

void AdMgr::ShowBannerAd() {
    if (!UISafeAreaRect::CanShowAds()) return;
    // Any one of these rules out the banner, and the board's bottom space reserved for it is then
    // given back.
    if (LevelController::GetAge() > AdRules::Get().BannerMaxAge || SaveManager::IsEventBoard() ||
        RemoveAdsBought()) {
        ToggleBannerSafeArea(false);
        return;
    }
    ToggleBannerSafeArea(true);
    // The method is static and may run before there is an AdMgr or before Init has created the
    // banner; both cases end quietly here.
    AdMgr* ads = Registered();
    if (ads && ads->initialized_) Mediation().ShowBanner(ads->BannerAdUnitId);
}

void AdMgr::HideBannerAd() {
    AdMgr* ads = Registered();
    if (ads && ads->initialized_) Mediation().HideBanner(ads->BannerAdUnitId);
}

void AdMgr::ToggleBannerSafeArea(bool toggle) {
    UIViewBoard* board = UIViewBoard::Instance();
    if (!board || !board->SafeArea) return;
    // The flag must change before Format runs, as Format takes no argument and works from the
    // object's own state.
    board->SafeArea->bottom = toggle;
    board->SafeArea->Format();
}

void AdMgr::IAPRemoveAds() {
    PlayerData& data = PersistentData::Data();
    // Makes a repeated call, such as a purchase restored twice, do nothing.
    if (data.RemoveAds) return;
    // Set and saved before the display is touched: ShowBannerAd and ShowInterstitial read this
    // flag, so neither shows an ad from here on. Rewarded videos do not check it and stay
    // available.
    data.RemoveAds = true;
    PersistentData::Save(false, false);
    HideBannerAd();
    ToggleBannerSafeArea(false);
    // The deal on offer may be the one that removes ads.
    if (IAPDailyDeal* deal = App::Current().GetScenes().FindObjectOfType<IAPDailyDeal>(true))
        deal->GetDailyDeal();
}

// Revenue.

void AdMgr::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    // Shared by all three ad formats. The attribution service gets its record in every case, while
    // the analytics event is sent only once Firebase is ready.
    AdRevenueRecord record;
    record.source = kRevenueSource;
    record.revenue = adInfo.revenue;
    record.currency = "USD";
    record.network = adInfo.networkName;
    // Falls back to the id the event came with when the info names no unit; the analytics event
    // below reuses the result, so both reports name the same unit.
    record.adUnit = adInfo.adUnitIdentifier.empty() ? adUnitId : adInfo.adUnitIdentifier;
    record.placement = adInfo.placement;
    GetServices().GetAttribution().TrackAdRevenue(record);
    if (!GameInit::FirebaseInitialized()) return;
    JsonValue params = JsonValue::MakeObject();
    params.Set("ad_platform", kPlatformName);
    params.Set("ad_source", adInfo.networkName);
    params.Set("ad_unit_name", record.adUnit);
    params.Set("ad_format", adInfo.format);
    params.Set("value", adInfo.revenue);
    params.Set("currency", "USD");
    GetServices().GetAppAnalytics().LogEvent("ad_impression", std::move(params));
}

}  // namespace nest

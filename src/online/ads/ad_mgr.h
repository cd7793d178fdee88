#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "foundation/framework/singleton.h"
#include "online/ads/ad_rules.h"
#include "online/ads/rv_type.h"

namespace nest {

struct AdErrorInfo;
struct AdInfo;
struct AdReward;
struct TaskData;

/// The game's one gateway to the ad mediation: the banner under the board, interstitials between
/// pieces of play and rewarded videos, with their pacing, revenue reports and analytics.
///
/// It lives for the whole run on an object that survives scene loads, since start-up initialises it
/// before the game scene exists.
class AdMgr : public Singleton<AdMgr> {
public:
    using RewardAction = std::function<void()>;

    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;

    /// The placement of the rewarded video asked for last; its load failures are reported under it.
    RVType CurrentRVType = RVType::energy;
    int RvRetryAttempt = 0;
    /// The reward and failure actions of the current rewarded request.
    Event<> OnRewardReceived;
    Event<> OnRewardFailed;
    int InterRetryAttempt = 0;
    /// Game time (seconds since the app started) up to which no interstitial shows.
    float NextInterAdTime = 0;
    /// Seconds between interstitials; the A/B settings replace it.
    int InterAdDelay = AdRules{}.InterAdDelay;
    /// The lowest task list index at which interstitials show.
    int InterMinLevel = AdRules{}.InterMinLevel;

    /// Raised each time an interstitial closes; its listeners live as long as their owners.
    static Event<>& OnInterDismissed();

    /// Sets up the three ad units and the service's callbacks; once a run, when the mediation is ready.
    void Init();
    bool Initialized() const { return initialized_; }

    /// Shows a rewarded video when one is ready, replacing the actions of any earlier request: `reward`
    /// runs once the video has paid, `failure` (optional) when it could not be shown. When none is ready
    /// nothing happens and neither runs.
    void ShowRewardedAd(RVType placement, RewardAction reward, RewardAction failure = {});
    /// Shows an interstitial when no-ads, the minimum level, the cooldown and readiness all allow it.
    void ShowInterstitial();
    /// Listener of completed tasks.
    void TriggerInterAd(const TaskData& task);
    /// Starts the first cooldown of the run when the player first enters the board.
    void SetFirstInterTime();
    bool IsInterInCooldown() const;

    /// Shows the banner (or keeps the board's layout free of it) as the player's age, the event board
    /// and no-ads decide; the board set calls it as it opens.
    static void ShowBannerAd();
    /// Hides the banner; the board set calls it as it closes.
    static void HideBannerAd();
    /// Makes the board screen leave room at the bottom for the banner, or not.
    static void ToggleBannerSafeArea(bool toggle);
    /// Applies the remove-ads purchase; nothing when it was already applied.
    static void IAPRemoveAds();

    void LoadRewardedAd();
    void LoadInterstitial();

protected:
    void Initialize() override;

private:
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void InitializeBannerAds();

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                          const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward,
                                         const AdInfo& adInfo);

    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnInterstitialDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                            const AdInfo& adInfo);

    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

    /// Mutes the music while an ad plays; restores the player's setting afterwards.
    static void MuteMusicForAd();
    static void RestoreMusic();
    /// Seconds before the next try after `attempts` failed loads in a row.
    static double RetryDelay(int attempts);
    static double Now();

    bool initialized_ = false;
};

}  // namespace nest

#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace nest {

/// Whether the player's region asks for a consent dialog, as the mediation service reports it.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

/// What the mediation service reports once it is ready.
struct AdSdkConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    std::string countryCode;
};

/// One ad as the mediation service describes it in its callbacks.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string format;  // "BANNER", "INTER" or "REWARDED"
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;  // US dollars
};

/// Why an ad could not load or show.
struct AdErrorInfo {
    int code = 0;
    std::string message;
};

/// What a rewarded ad pays, as the ad unit is set up.
struct AdReward {
    std::string label;
    int amount = 0;
};

/// Where the banner sits.
enum class BannerPosition { TopCenter, BottomCenter };

/// The result of comparing two dot-separated version texts.
enum class VersionComparison { Lesser = -1, Equal = 0, Greater = 1 };

/// The ad-mediation service: banner, interstitial and rewarded ads by ad unit, readiness, consent,
/// remote (A/B) variables and revenue callbacks. Callbacks are raised on the main thread, on a later
/// frame than the call that caused them.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    using AdEvent = Event<const std::string& /*adUnitId*/, const AdInfo&>;
    using AdFailedEvent = Event<const std::string& /*adUnitId*/, const AdErrorInfo&>;
    using AdDisplayFailedEvent = Event<const std::string& /*adUnitId*/, const AdErrorInfo&, const AdInfo&>;
    using AdRewardEvent = Event<const std::string& /*adUnitId*/, const AdReward&, const AdInfo&>;

    virtual void SetSdkKey(std::string sdkKey) = 0;
    /// Starts the service; `OnSdkInitialized` follows once.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual ConsentDialogState GetConsentDialogState() const = 0;

    /// Asks for the remote variables; until they arrive `GetVariable` gives the default.
    virtual void LoadVariables() = 0;
    virtual std::string GetVariable(std::string_view key, std::string defaultValue = {}) const = 0;

    /// Dot-separated numbers compared one by one from the left, a missing part counting as 0.
    static VersionComparison CompareVersions(std::string_view version, std::string_view other);

    virtual void CreateBanner(std::string adUnitId, BannerPosition position) = 0;
    /// `rgba` as 0xRRGGBBAA.
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, unsigned rgba) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(std::string adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, std::string placement = {}) = 0;

    virtual void LoadRewardedAd(std::string adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, std::string placement = {}) = 0;

    /// The service's own screen of its networks, for the debug tools.
    virtual void ShowMediationDebugger() = 0;

    Event<const AdSdkConfiguration&> OnSdkInitialized;

    AdEvent OnInterstitialLoaded;
    AdFailedEvent OnInterstitialLoadFailed;
    AdEvent OnInterstitialDisplayed;
    AdEvent OnInterstitialClicked;
    AdEvent OnInterstitialHidden;
    AdDisplayFailedEvent OnInterstitialDisplayFailed;
    AdEvent OnInterstitialRevenuePaid;

    AdEvent OnRewardedAdLoaded;
    AdFailedEvent OnRewardedAdLoadFailed;
    AdEvent OnRewardedAdDisplayed;
    AdEvent OnRewardedAdClicked;
    AdEvent OnRewardedAdHidden;
    AdDisplayFailedEvent OnRewardedAdDisplayFailed;
    AdRewardEvent OnRewardedAdReceivedReward;
    AdEvent OnRewardedAdRevenuePaid;

    AdEvent OnBannerLoaded;
    AdFailedEvent OnBannerLoadFailed;
    AdEvent OnBannerClicked;
    AdEvent OnBannerRevenuePaid;
};

}  // namespace nest

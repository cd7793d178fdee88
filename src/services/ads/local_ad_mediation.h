/*
 * Declares the mediation service that serves house ads, with its per-unit load states and the
 * record of what is on display. Interstitial and rewarded calls are thin wrappers that add a kind
 * and share one private path for loading, readiness and showing. The banner stands apart: it has
 * one current unit and no separate load step.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/life.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/ads_data.h"
#include "services/ads/banner_strip.h"
#include "services/ads/house_ad_screen.h"

namespace nest {

class Object;
class ServiceQueue;
class ServiceSwitches;

/// The ad-mediation stand-in. Its only network is the game's own house ads, drawn by the engine over
/// the game; an ad loads after a short wait unless the `ads` switch fails, and every callback comes
/// on a later frame.
class LocalAdMediation : public AdMediation {
public:
    static constexpr const char* kNetworkName = "House Ads";

    /// Builds the ad screen and the banner under `host`.
    LocalAdMediation(AdsData data, Object& host, ServiceQueue& queue, const ServiceSwitches& switches);

    // Has to be called before InitializeSdk to count, which does no more with the key than check
    // that there is one.
    void SetSdkKey(std::string sdkKey) override { sdkKey_ = std::move(sdkKey); }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    ConsentDialogState GetConsentDialogState() const override;

    void LoadVariables() override;
    std::string GetVariable(std::string_view key, std::string defaultValue) const override;

    void CreateBanner(std::string adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, unsigned rgba) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void LoadInterstitial(std::string adUnitId) override { Load(std::move(adUnitId), Kind::Interstitial); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return Ready(adUnitId, Kind::Interstitial);
    }
    void ShowInterstitial(const std::string& adUnitId, std::string placement) override;

    void LoadRewardedAd(std::string adUnitId) override { Load(std::move(adUnitId), Kind::Rewarded); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return Ready(adUnitId, Kind::Rewarded);
    }
    void ShowRewardedAd(const std::string& adUnitId, std::string placement) override;

    void ShowMediationDebugger() override;

    HouseAdScreen& Screen() { return *screen_; }
    BannerStrip& Banner() { return *banner_; }

private:
    // Separate from the screen's own enum of the same name; Show translates between the two.
    enum class Kind { Interstitial, Rewarded };
    // Neither flag set means not loaded. The two are never set together: Load refuses a loaded
    // unit, and `loading` is cleared before `loaded` is set.
    struct Unit {
        Kind kind = Kind::Interstitial;
        bool loading = false;
        bool loaded = false;
    };

    void Load(std::string adUnitId, Kind kind);
    bool Ready(const std::string& adUnitId, Kind kind) const;
    void Show(const std::string& adUnitId, Kind kind, std::string placement);
    AdInfo Info(const std::string& adUnitId, Kind kind, const std::string& placement) const;
    void Closed(bool watched);
    /// The events of one kind of full-screen ad.
    AdEvent& Loaded(Kind kind) { return kind == Kind::Rewarded ? OnRewardedAdLoaded : OnInterstitialLoaded; }
    // Load picks its event through these two, so one queued step serves both kinds.
    AdFailedEvent& LoadFailed(Kind kind) {
        return kind == Kind::Rewarded ? OnRewardedAdLoadFailed : OnInterstitialLoadFailed;
    }

    AdsData data_;
    // Held by reference, like the switches below, so both must outlive this object.
    ServiceQueue& queue_;
    const ServiceSwitches& switches_;
    // Passed along with each handler the constructor adds to the screen and the banner, all of
    // which capture `this`.
    Lifetime life_;
    Handle<HouseAdScreen> screen_;
    Handle<BannerStrip> banner_;
    std::string sdkKey_;
    bool initializing_ = false;
    // Turns true in the queued step, later than `initializing_`, which is set in the call itself.
    bool initialized_ = false;
    bool variablesLoaded_ = false;
    // Load adds an entry on the first request for a unit; entries are never removed, only their
    // flags change.
    std::map<std::string, Unit, std::less<>> units_;
    // Grows with each full-screen ad shown; the remainder by the list's size picks the ad.
    std::size_t nextAd_ = 0;
    std::size_t nextLine_ = 0;
    // Empty until CreateBanner. A second CreateBanner replaces it, and calls naming the earlier
    // unit then no longer reach the strip.
    std::string bannerUnit_;
    /// The full-screen ad on display.
    std::string showingUnit_;
    // Stays filled after the ad closes, until the next Show overwrites it.
    std::string showingPlacement_;
    Kind showingKind_ = Kind::Interstitial;
};

}  // namespace nest

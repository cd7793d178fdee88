/*
 * Turns ad requests into calls on two engine-drawn views, a full-screen ad and a banner strip, and
 * reports the results through the mediation events. A full-screen unit goes through Load, which
 * marks it loaded after a wait, and then Show, which uses that load up and opens the screen. The
 * screen's own events come back to the handlers added in the constructor, which describe the ad
 * from the `showing` fields set by Show. Load, show, reward and hide events go through the service
 * queue, so a caller has returned before its listeners hear the outcome; clicks are passed on
 * directly.
 */
#include "services/ads/local_ad_mediation.h"

#include "engine/data/log.h"
#include "services/service_queue.h"
#include "services/service_switches.h"

namespace nest {

namespace {
constexpr int kNoFill = 204;
// Reported when the unit has no finished load of the asked kind, and also when another full-screen
// ad is still on display.
constexpr int kNotReady = -23;
constexpr int kNotInitialized = -1;
const AdReward kReward{"reward", 1};
}  // namespace

LocalAdMediation::LocalAdMediation(AdsData data, Object& host, ServiceQueue& queue,
                                   const ServiceSwitches& switches)
    : data_(std::move(data)), queue_(queue), switches_(switches) {
    HouseAdScreen& screen = HouseAdScreen::Create(host);
    screen_ = Handle<HouseAdScreen>(&screen);
    BannerStrip& banner = BannerStrip::Create(host);
    banner_ = Handle<BannerStrip>(&banner);

    // The reward hangs on the countdown's end, not on the close, so Closed needs no reward logic.
    // An interstitial reaching its end pays nothing.
    screen.OnFinished.Add(life_, [this] {
        if (showingKind_ != Kind::Rewarded) return;
        // Built now and captured by value, because the `showing` fields may describe another ad by
        // the time the queue runs.
        const AdInfo info = Info(showingUnit_, Kind::Rewarded, showingPlacement_);
        queue_.Later([this, info] { OnRewardedAdReceivedReward(info.adUnitIdentifier, kReward, info); });
    });
    screen.OnClosed.Add(life_, [this](bool watched) { Closed(watched); });
    screen.OnClicked.Add(life_, [this] {
        const AdInfo info = Info(showingUnit_, showingKind_, showingPlacement_);
        (showingKind_ == Kind::Rewarded ? OnRewardedAdClicked : OnInterstitialClicked)(info.adUnitIdentifier,
                                                                                       info);
    });
    banner.OnClicked.Add(life_, [this] {
        // A click reports zero revenue; the banner's revenue is reported by ShowBanner.
        const AdInfo info{bannerUnit_, "BANNER", kNetworkName, "house_banner", {}, 0};
        OnBannerClicked(bannerUnit_, info);
    });
}

// Only the first call has an effect: `initializing_` is never cleared, so later calls neither
// restart the service nor raise the event again. A missing key is logged but does not stop the
// start.
void LocalAdMediation::InitializeSdk() {
    if (initializing_ || initialized_) return;
    initializing_ = true;
    if (sdkKey_.empty()) LogWarning("The ad service was started without its key");
    queue_.Later([this] {
        // Both flags are set before the event, so a listener can already load ads and read
        // variables from inside its handler.
        initialized_ = true;
        variablesLoaded_ = true;  // the service brings its remote variables with its start
        OnSdkInitialized(AdSdkConfiguration{data_.consentDialogState, data_.countryCode});
    });
}

ConsentDialogState LocalAdMediation::GetConsentDialogState() const {
    return initialized_ ? data_.consentDialogState : ConsentDialogState::Unknown;
}

void LocalAdMediation::LoadVariables() {
    queue_.Later([this] { variablesLoaded_ = true; });
}

// The default covers two cases: variables that have not arrived yet and a key that is not among
// them.
std::string LocalAdMediation::GetVariable(std::string_view key, std::string defaultValue) const {
    if (!variablesLoaded_) return defaultValue;
    const auto it = data_.variables.find(std::string(key));
    return it == data_.variables.end() ? defaultValue : it->second;
}

AdInfo LocalAdMediation::Info(const std::string& adUnitId, Kind kind, const std::string& placement) const {
    const bool rewarded = kind == Kind::Rewarded;
    return AdInfo{adUnitId,     rewarded ? "REWARDED" : "INTER",
                  kNetworkName, rewarded ? "house_rewarded" : "house_inter",
                  placement,    rewarded ? data_.rewardedRevenue : data_.interstitialRevenue};
}

// A request for a unit that is already loading or loaded starts no second wait and raises no
// event. The outcome is decided when the wait ends, not when it begins, so a load asked for before
// the service is initialised still succeeds if initialisation completes in the meantime.
void LocalAdMediation::Load(std::string adUnitId, Kind kind) {
    Unit& unit = units_[adUnitId];
    unit.kind = kind;
    if (unit.loading || unit.loaded) return;
    unit.loading = true;
    queue_.Later(
        [this, adUnitId, kind] {
            Unit& loading = units_[adUnitId];
            // Cleared before any event is raised, so a listener told of a failure can call Load
            // again at once and is not turned away by the check above.
            loading.loading = false;
            if (!initialized_) {
                LoadFailed(kind)(adUnitId,
                                 AdErrorInfo{kNotInitialized, "the ad service has not been initialised"});
            } else if (switches_.IsFailing(ServiceName::Ads)) {
                LoadFailed(kind)(adUnitId, AdErrorInfo{kNoFill, "no fill: the ad network cannot be reached"});
            } else {
                // Set before the event, so a listener may show the ad straight from its loaded
                // handler.
                loading.loaded = true;
                Loaded(kind)(adUnitId, Info(adUnitId, kind, {}));
            }
        },
        data_.loadSeconds);
}

bool LocalAdMediation::Ready(const std::string& adUnitId, Kind kind) const {
    const auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.kind == kind && it->second.loaded;
}

void LocalAdMediation::ShowInterstitial(const std::string& adUnitId, std::string placement) {
    Show(adUnitId, Kind::Interstitial, std::move(placement));
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnitId, std::string placement) {
    Show(adUnitId, Kind::Rewarded, std::move(placement));
}

void LocalAdMediation::Show(const std::string& adUnitId, Kind kind, std::string placement) {
    // Must come before `placement` is moved into the member further down.
    const AdInfo info = Info(adUnitId, kind, placement);
    const bool rewarded = kind == Kind::Rewarded;
    // A unit refused because the screen is busy keeps its loaded state and can be shown later
    // without a new load.
    if (!Ready(adUnitId, kind) || screen_->IsShowing()) {
        queue_.Later([this, info, rewarded] {
            const AdErrorInfo error{kNotReady, "the ad is not ready"};
            (rewarded ? OnRewardedAdDisplayFailed : OnInterstitialDisplayFailed)(info.adUnitIdentifier, error,
                                                                                 info);
        });
        return;
    }
    // One load pays for one showing; the unit has to be loaded again before it is ready.
    units_[adUnitId].loaded = false;
    showingUnit_ = adUnitId;
    showingPlacement_ = std::move(placement);
    showingKind_ = kind;
    // Ads take turns: with 3 of them the indices run 0, 1, 2, 0. The list must not be empty, since
    // its size is the divisor.
    const HouseAd& ad = data_.houseAds[nextAd_++ % data_.houseAds.size()];
    screen_->Show(ad, rewarded ? HouseAdScreen::Kind::Rewarded : HouseAdScreen::Kind::Interstitial,
                  rewarded ? data_.rewardedSeconds : data_.interstitialSeconds);
    // Displayed is raised before revenue, both in the same queued step.
    queue_.Later([this, info, rewarded] {
        (rewarded ? OnRewardedAdDisplayed : OnInterstitialDisplayed)(info.adUnitIdentifier, info);
        (rewarded ? OnRewardedAdRevenuePaid : OnInterstitialRevenuePaid)(info.adUnitIdentifier, info);
    });
}

// Whether the ad was watched does not matter here, as the reward has its own path from the
// countdown. The info is taken before queuing, so a new Show cannot change what is reported as
// hidden.
void LocalAdMediation::Closed(bool /*watched*/) {
    const AdInfo info = Info(showingUnit_, showingKind_, showingPlacement_);
    const bool rewarded = showingKind_ == Kind::Rewarded;
    queue_.Later([this, info, rewarded] {
        (rewarded ? OnRewardedAdHidden : OnInterstitialHidden)(info.adUnitIdentifier, info);
    });
}

// Only records which unit the banner calls will answer to; the strip itself exists since the
// constructor. Another position is logged and the unit is still accepted.
void LocalAdMediation::CreateBanner(std::string adUnitId, BannerPosition position) {
    if (position != BannerPosition::BottomCenter)
        LogWarning("The banner can only sit at the bottom of the screen");
    bannerUnit_ = std::move(adUnitId);
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, unsigned rgba) {
    if (adUnitId == bannerUnit_) banner_->SetBackground(rgba);
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    if (adUnitId != bannerUnit_ || bannerUnit_.empty()) {
        LogWarning("Banner {} was shown before it was made", adUnitId);
        return;
    }
    // A repeated call while the strip is visible changes no line and reports no second load or
    // revenue. Hiding and showing again does both.
    if (banner_->IsShowing()) return;
    if (!initialized_ || switches_.IsFailing(ServiceName::Ads)) {
        queue_.Later([this, adUnitId] {
            OnBannerLoadFailed(adUnitId, AdErrorInfo{kNoFill, "no fill: the ad network cannot be reached"});
        });
        return;
    }
    // Lines rotate as the house ads do, with a counter of their own, and this list must not be
    // empty either.
    banner_->Show(data_.bannerLines[nextLine_++ % data_.bannerLines.size()]);
    const AdInfo info{adUnitId, "BANNER", kNetworkName, "house_banner", {}, data_.bannerRevenue};
    queue_.Later([this, info] {
        OnBannerLoaded(info.adUnitIdentifier, info);
        OnBannerRevenuePaid(info.adUnitIdentifier, info);
    });
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
    if (adUnitId == bannerUnit_) banner_->Hide();
}

void LocalAdMediation::ShowMediationDebugger() {
    LogInfo("Ad mediation: {} network, initialised {}, {} ad units", kNetworkName, initialized_,
            units_.size());
    for (const auto& [id, unit] : units_)
        LogInfo("  {} {}: {}", unit.kind == Kind::Rewarded ? "rewarded" : "interstitial", id,
                unit.loaded    ? "ready"
                : unit.loading ? "loading"
                               : "not loaded");
}

}  // namespace nest

/*
 * Runs the start-up sequence of the app and relays what the outside services answer. Awake settles
 * which instance survives, loads local data and starts the ad mediation; its readiness event leads
 * to OnSdkInitialized, which does the rest in a fixed order. Start separately brings up the social
 * network and app analytics, whose replies arrive through callbacks. Those callbacks capture
 * nothing and fetch State and the services afresh, so they do not depend on a particular GameInit
 * object.
 */
#include "foundation/startup/game_init.h"

#include "engine/core/scene.h"
#include "engine/data/log.h"
#include "engine/tween/tweens.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/startup/game_localizations.h"
#include "online/ab/max_ab_config.h"
#include "online/ads/ad_mgr.h"
#include "online/consent/varnel_gdpr.h"
#include "services/services.h"

namespace nest {

void GameInit::Awake() {
    State& state = S();
    // A second start-up object, as when its scene is loaded again, removes itself here before it
    // can start any service twice.
    if (state.instance && state.instance.Get() != this) {
        Destroy(GetObject());
        return;
    }
    state.instance = Handle<GameInit>(this);
    GetApp().GetScenes().KeepAcrossLoads(GetObject());

    GameSettings();
    Services& services = GetServices();
    services.GetProductAnalytics().StartSdk(services.GetDevice().UniqueIdentifier());
    AdMediation& ads = services.GetAds();
    // Subscribed before InitializeSdk, so the readiness event cannot be missed.
    ads.OnSdkInitialized.Add(
        *this, [](const AdSdkConfiguration& configuration) { OnSdkInitialized(configuration); });
    ads.SetSdkKey(services.GetSettings().ads.sdkKey);
    ads.InitializeSdk();
}

void GameInit::GameSettings() {
    // With no localization component assigned, no text tables are read and start-up goes on.
    if (GameLocalizations) GameLocalizations->ParseLocalization();
    // Frames already run at 60 a second; the tween lists are sized for the busiest screens.
    GetApp().GetTweens().SetCapacity(kTweenCapacity, kSequenceCapacity);
    PersistentData::Load();
}

void GameInit::Start() {
    SocialNetwork& social = GetServices().GetSocial();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // A failed reply is only logged; the rest of start-up does not wait for this service.
        social.Init().Then([](const Reply<Done>& reply) {
            if (reply.Failed()) {
                LogError("Failed to initialize the social network");
                return;
            }
            SocialNetwork& network = GetServices().GetSocial();
            network.ActivateApp();
            LogInfo("Social network initialized");
            if (network.IsLoggedIn()) static_cast<void>(network.RefreshCurrentAccessToken());
        });
    }

    // Reset before the check is started, so that its answer cannot be overwritten however soon it
    // comes.
    S().firebaseInitialized = false;
    GetServices().GetAppAnalytics().CheckAndFixDependencies().Then([](const Reply<DependencyStatus>& reply) {
        // The flag turns true only for an answer of Available; a failed reply or any other status
        // leaves it false and is logged.
        if (!reply.Failed() && reply.Value() == DependencyStatus::Available) {
            S().firebaseInitialized = true;
            return;
        }
        LogError("Could not resolve all app-analytics dependencies: {}",
                 reply.Failed() ? std::string("no answer") : std::to_string(static_cast<int>(reply.Value())));
    });
}

// Consent goes first, so the consent flow knows the user's status before attribution and the ad
// manager start.
void GameInit::OnSdkInitialized(const AdSdkConfiguration& sdkConfiguration) {
    CheckUserConsent(sdkConfiguration);
    InitializeAdjust();
    AdMgr::Instance().Init();
    MaxABConfig::ApplyABValues();
}

void GameInit::CheckUserConsent(const AdSdkConfiguration& sdkConfiguration) {
    switch (sdkConfiguration.consentDialogState) {
        case ConsentDialogState::Applies:
            VarnelGDPR::Initialize(VarnelGDPR::UserStatus::Applies);
            break;
        case ConsentDialogState::DoesNotApply:
            VarnelGDPR::Initialize(VarnelGDPR::UserStatus::DoesNotApply);
            break;
        // Every state other than the two above is passed on as Unknown.
        default:
            VarnelGDPR::Initialize(VarnelGDPR::UserStatus::Unknown);
            break;
    }
}

// Links attribution to analytics in two hops: the service's change event raises
// onAdjustAttribution, and the handler added here sends the record to product analytics. Other
// code can listen to the same event without touching the service.
void GameInit::InitializeAdjust() {
    State& state = S();
    // The app's host owns both subscriptions, since this static method has no component of its
    // own.
    Component& host = App::Current().Host();
    state.onAdjustAttribution.Add(
        host, [](const AttributionRecord& record) { DDNA_LogEvent_adjustattribution(record); });
    Services& services = GetServices();
    Attribution& attribution = services.GetAttribution();
    attribution.OnAttributionChanged.Add(
        host, [](const AttributionRecord& record) { S().onAdjustAttribution(record); });
    AttributionConfig config;
    config.appToken = services.GetSettings().analytics.attributionAppToken;
    config.environment = AttributionEnvironment::Production;
    config.logLevel = AttributionLogLevel::Info;
    config.sendInBackground = true;
    // Started after both subscriptions are in place, so an attribution reported right away still
    // reaches analytics.
    attribution.Start(config);
    // Set before the event is raised, so handlers that ask AdjustInitialized() get true.
    state.adjustInitialized = true;
    state.onAdjustInitialized();
    LogInfo("Attribution service ready");
}

void GameInit::DDNA_LogEvent_adjustattribution(const AttributionRecord& attribution) {
    AnalyticsEvent event("adjustAttribution");
    event.Add("acquisitionChannel", attribution.network);
    // Ad group, campaign and creative are left out when empty; the network and tracker fields are
    // sent regardless.
    if (!attribution.adgroup.empty()) event.Add("adjAttrAdgroup", attribution.adgroup);
    if (!attribution.campaign.empty()) event.Add("adjAttrCampaign", attribution.campaign);
    if (!attribution.creative.empty()) event.Add("adjAttrCreative", attribution.creative);
    event.Add("adjAttrNetwork", attribution.network);
    event.Add("adjAttrTrackerName", attribution.trackerName);
    event.Add("adjAttrTrackerToken", attribution.trackerToken);
    event.Add("time_in_app", 0);
    GetServices().GetProductAnalytics().RecordEvent(event);
}

}  // namespace nest

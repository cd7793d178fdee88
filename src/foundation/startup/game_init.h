#pragma once

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace nest {

class GameLocalizations;
struct AdSdkConfiguration;
struct AttributionRecord;

/// The start-up object: made once a run and kept across scene loads. It loads the texts and the main
/// save and starts the outside services; the ad mediation's readiness starts consent, attribution,
/// the ad manager and the A/B values.
class GameInit : public Component {
public:
    static constexpr int kTweenCapacity = 500;
    static constexpr int kSequenceCapacity = 125;

    Handle<nest::GameLocalizations> GameLocalizations;

    /// The surviving start-up object, if one has been made.
    static GameInit* Instance() { return S().instance.Get(); }
    /// The app-analytics service has confirmed what it needs; nothing is sent to it before.
    static bool FirebaseInitialized() { return S().firebaseInitialized; }
    /// The attribution service has been started.
    static bool AdjustInitialized() { return S().adjustInitialized; }
    /// Raised once, when the attribution service has been started.
    static Event<>& OnAdjustInitialized() { return S().onAdjustInitialized; }
    /// Raised whenever the install's attribution changes.
    static Event<const AttributionRecord&>& OnAdjustAttribution() { return S().onAdjustAttribution; }

    /// Passes the region's consent state on to the consent flow.
    static void CheckUserConsent(const AdSdkConfiguration& sdkConfiguration);
    /// Starts the attribution service and announces it.
    static void InitializeAdjust();
    /// Sends the attribution straight to product analytics.
    static void DDNA_LogEvent_adjustattribution(const AttributionRecord& attribution);

protected:
    void Awake() override;
    void Start() override;

private:
    struct State {
        Handle<GameInit> instance;
        bool firebaseInitialized = false;
        bool adjustInitialized = false;
        Event<> onAdjustInitialized;
        Event<const AttributionRecord&> onAdjustAttribution;
    };
    static State& S() { return App::Current().Static<State>(); }

    void GameSettings();
    static void OnSdkInitialized(const AdSdkConfiguration& sdkConfiguration);
};

}  // namespace nest

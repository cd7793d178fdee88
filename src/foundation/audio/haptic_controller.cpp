/*
 * Turns a haptic request into a platform pattern and limits how often one plays. A request passes
 * the player's setting, then the optional stop, then the wait flag, and only then reaches the
 * haptics service. The flag is kept per application and is cleared by a timer that each accepted
 * request starts.
 */
#include "foundation/audio/haptic_controller.h"

#include <optional>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/timers.h"
#include "foundation/persistence/persistent_data.h"
#include "services/services.h"

namespace nest {

namespace {
struct HapticState {
    bool wait = false;
};
HapticState& S() {
    return App::Current().Static<HapticState>();
}

// An enum can hold an integer outside its named values, for instance after a cast; such a value
// falls through the switch and yields no pattern.
std::optional<HapticPattern> PatternOf(HapticType type) {
    switch (type) {
        case HapticType::Light:
            return HapticPattern::LightImpact;
        case HapticType::Medium:
            return HapticPattern::MediumImpact;
        case HapticType::Heavy:
            return HapticPattern::HeavyImpact;
        case HapticType::Rigid:
            return HapticPattern::RigidImpact;
        case HapticType::Soft:
            return HapticPattern::SoftImpact;
        case HapticType::Failure:
            return HapticPattern::Failure;
        case HapticType::Success:
            return HapticPattern::Success;
        case HapticType::Warning:
            return HapticPattern::Warning;
        case HapticType::Selection:
            return HapticPattern::Selection;
    }
    return std::nullopt;
}
}  // namespace

void HapticController::Haptic(HapticType type, float waitNext, bool interupt) {
    // Until the main save is loaded the switch is at its default, on.
    if (PersistentData::IsLoaded() && !PersistentData::Data().Vibrate) return;
    Haptics& haptics = GetServices().GetHaptics();
    if (interupt) haptics.StopAll();
    HapticState& state = S();
    if (state.wait) return;
    if (const std::optional<HapticPattern> pattern = PatternOf(type)) haptics.Play(*pattern);
    // Dropped requests return before this point, so they never lengthen the window: with a wait of
    // 0.2, a request 0.15 seconds later is dropped without delaying the reopening.
    state.wait = true;
    // The window belongs to the application object, so that it closes across scene changes too.
    App& app = App::Current();
    // The callback looks the state up again when it fires and captures nothing from this call.
    app.GetTimers().After(app.Host(), waitNext, [] { S().wait = false; });
}

bool HapticController::IsWaiting() {
    return S().wait;
}

}  // namespace nest

#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_ref.h"

namespace nest {

class Button;
class Object;
class Text;
class VacationUpgradeData;

/// The floating tag over an open vacation upgrade: its name and whether its goal is met (a barrier,
/// then a hammer), kept over the upgrade's tag point as the vacation camera sees it, its mark pulsing
/// while the player has the gems. A tap opens the vacation quest panel. Pooled.
class VacationUpgradeTag : public Component {
public:
    /// The ring in the UI pool, one for each upgrade of the vacation home.
    static constexpr const char* kPoolTag = "VacationUpgradeTag";
    static constexpr int kPoolSize = 30;
    /// The button's object is named this followed by the upgrade object's name while bound.
    static constexpr const char* kButtonPrefix = "VacationTag_";

    Handle<nest::Button> _button;
    /// Pulses while the upgrade is affordable.
    Handle<Object> _notify;
    Handle<Text> _name;
    /// Shown once the goal is met; shown while it is open.
    Handle<Object> _hammerIcon;
    Handle<Object> _barrierIcon;
    TweenRef _notifyTween;
    Handle<VacationUpgradeData> _cachedData;

    /// Binds `data`, makes the tracker and goal of its key when missing and pops the tag in.
    void Setup(VacationUpgradeData& data);
    /// Listener of the gems: starts or stops the pulse.
    void CanAffordCheck(int amount, int newTotal);
    /// The hammer once the goal is met, else the barrier.
    void SetGoalMet(bool met);
    /// Puts the tag away; the upgrade keeps it.
    void Hide();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();

    Subscription gemsListener_ = 0;
};

}  // namespace nest

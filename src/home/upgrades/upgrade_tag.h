#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_ref.h"

namespace nest {

class Button;
class Object;
class RectTransform;
class Text;
class UpgradeData;

/// The floating tag over an upgrade open to buy: its name and price, kept over the upgrade's tag
/// point as the camera moves, pulsing its mark while the player can pay. A tap opens the purchase
/// panel, or asks a player short of stars to earn some on the board. Pooled: a copy is bound to one
/// upgrade at a time.
class UpgradeTag : public Component {
public:
    /// The ring in the UI pool; as many as the largest room has upgrades, so that no tag in use is
    /// ever taken over.
    static constexpr const char* kPoolTag = "UpgradeTag";
    /// The button's object is named this followed by the upgrade object's name while bound.
    static constexpr const char* kButtonPrefix = "Tag_";

    Handle<Text> NameText;
    Handle<Text> CostText;
    Handle<nest::Button> Button;
    /// Pulses while the upgrade is affordable.
    Handle<Object> Notify;
    /// The running pulse; dead when still.
    TweenRef NotifyTween;
    Handle<UpgradeData> _CachedData;

    /// Binds `data`, shows its name and price and pops the tag in.
    void Setup(UpgradeData& data);
    /// Listener of the wallet: starts or stops the pulse.
    void CanAffordCheck(int amount, int newTotal);
    /// The tag's tap in the age room and on the event board.
    void OpenQuestPanel();
    /// The tag's tap in the seasonal room.
    void OpenSeasonalQuestPanel();
    /// Puts the tag away; the upgrade keeps it.
    void Hide();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    /// Over the screen point of the upgrade's tag point, seen by the home camera.
    void Place();
    /// The message box that sends a player short of `currency` to the board.
    void ShowCantAfford(bool coins);

    Subscription currencyListener_ = 0;
};

}  // namespace nest

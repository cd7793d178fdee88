/*
 * Keeps an on/off state and shows it with a sprite and a knob that moves between OffX and OnX. A
 * press goes through Toggle, which changes the state and sprite first and then slides the knob, so
 * listeners hear the new value while the knob is still moving.
 */
#include "foundation/framework/ui_toggle_switch.h"

#include "engine/core/app.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace nest {

void UIToggleSwitch::Awake() {
    // The on position is read from the layout, so the knob must stand there until Awake has run.
    if (ToggleIndicator) OnX = ToggleIndicator->anchoredPosition.x;
}

void UIToggleSwitch::ShowSprite() {
    if (ToggleIcon) ToggleIcon->SetSprite(_IsOn ? OnSprite : OffSprite);
}

void UIToggleSwitch::Set(bool value) {
    _IsOn = value;
    ShowSprite();
    if (ToggleIndicator) ToggleIndicator->anchoredPosition.x = _IsOn ? OnX : OffX;
}

void UIToggleSwitch::Toggle(bool value) {
    if (value != _IsOn) {
        _IsOn = value;
        ShowSprite();
        if (Handle<RectTransform> knob = ToggleIndicator) {
            Tweens& tweens = GetApp().GetTweens();
            // Ends a slide still under way, which would otherwise pull the knob towards the old
            // side.
            tweens.KillTarget(*knob);
            tweens
                .To<float>([knob] { return knob ? knob->anchoredPosition.x : 0.0f; },
                           [knob](float x) {
                               if (knob) knob->anchoredPosition.x = x;
                           },
                           _IsOn ? OnX : OffX, kSlideSeconds)
                .SetTarget(*knob)
                .SetUpdate(true);
        }
    }
    OnValueChanged(_IsOn);
}

void UIToggleSwitch::OnPointerDown(PointerEventData&) {
    Toggle(!_IsOn);
}

}  // namespace nest

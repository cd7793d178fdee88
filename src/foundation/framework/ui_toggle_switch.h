#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/pointer_handlers.h"

namespace nest {

class Image;
class RectTransform;

using ValueChanged = Event<bool>;

/// An on/off switch: a press anywhere on it flips it and slides the knob.
class UIToggleSwitch : public Component, public IPointerDownHandler {
public:
    static constexpr float kDefaultOffX = 65.5f;
    static constexpr float kSlideSeconds = 0.15f;

    Handle<RectTransform> ToggleIndicator;
    Handle<Image> ToggleIcon;
    Sprite OnSprite;
    Sprite OffSprite;
    float OffX = kDefaultOffX;
    float OnX = 0.0f;
    ValueChanged OnValueChanged;

    bool IsOn() const { return _IsOn; }
    /// Shows a stored state at once, raising nothing.
    void Set(bool value);
    /// Slides to `value` when it differs; raises `OnValueChanged` with the state either way.
    void Toggle(bool value);

    void OnPointerDown(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void ShowSprite();
    bool _IsOn = false;
};

}  // namespace nest

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class RectTransform;

/// Pads a full-screen rectangle on tall screens: a notch's worth at the top, the banner's at the bottom.
class UISafeAreaRect : public Component {
public:
    static constexpr float kTallScreen = 1.9f;
    static constexpr float kTopInsetOfWidth = 0.09f;

    bool top = false;
    bool bottom = false;  // the ad manager switches it as the banner shows and hides
    bool right = false;   // kept for the design; only top and bottom have an effect
    bool left = false;
    float offset = 0.035f;  // the bottom inset, as a fraction of the canvas height

    void Format();
    /// The top and bottom insets of the last `Format`, in canvas units.
    float TopInset() const { return topInset_; }
    float BottomInset() const { return bottomInset_; }
    /// The banner shows only on screens at least this tall for their width.
    static bool CanShowAds();
    static float LastScreenSize();

protected:
    void Awake() override;
    void Start() override;

private:
    Handle<RectTransform> canvasRect;
    Handle<RectTransform> selfRect;
    float topInset_ = 0.0f;
    float bottomInset_ = 0.0f;
};

}  // namespace nest

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_ref.h"
#include "foundation/kit/progress_bar.h"

namespace nest {

class Button;
class Object;
class Text;

/// Shows how much of the current room is renovated, and the age, with a mark when the age-up is
/// ready. With `ShouldAnimate` it follows each upgrade purchase with a fill animation.
class AgeMeter : public Component {
public:
    static constexpr float kAnimateDelay = 0.15f;
    static constexpr float kFillSeconds = 0.5f;

    Handle<Text> AgeText;
    /// The bar; its fill amount is `FillAmount`.
    ProgressBar Fill;
    /// Shown when the age-up is ready.
    Handle<Object> AgeUpVisuals;
    bool ShouldAnimate = false;
    /// Opens the age-up view; may be empty (the meter inside the age-up view has none).
    Handle<nest::Button> Button;

    /// Fill = the room's completed part, age text = the current age, then the ready check.
    void Set();
    /// After an age-up: the new age, no ready mark, an empty fill.
    void Reset();
    /// Shows `AgeUpVisuals` exactly when the fill is full and there is a next level.
    void ToggleAgeUpDisplay();

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

protected:
    void Start() override;
    void OnDestroy() override;
    /// What the button does.
    virtual void OnButton();
    bool Animates() const { return ShouldAnimate; }

private:
    /// Hosted by the scene controller, so that a meter hidden on the way still ends its fill.
    static Routine<> Animate(Handle<AgeMeter> self);

    float fillAmount_ = 0.0f;
    TweenRef fillTween_;
};

}  // namespace nest

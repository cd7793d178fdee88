#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"

namespace nest {

class Canvas;
class HoleMask;
class Image;
class RectTransform;

/// Draws the two transitions of a game scene: the iris between sets and the fade between scenes.
/// Its routines are run by whoever needs the transition.
class LoadingUI : public Singleton<LoadingUI> {
public:
    static constexpr float kCloseSeconds = 0.35f;
    static constexpr float kReopenAtSeconds = 0.5f;
    static constexpr float kClosedSize = 50.0f;
    static constexpr float kOpenSize = 4000.0f;
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kSceneSeconds = 0.35f;

    /// The overlay, enabled only during a transition.
    Handle<nest::Canvas> Canvas;
    /// Its size is the iris opening.
    Handle<RectTransform> Icon;
    /// The dim with the round hole that follows `Icon`.
    Handle<HoleMask> Mask;
    /// The full-screen image of a scene change's fade; optional.
    Handle<Image> SceneChange;

    /// Closes the iris over 0.35 s; ends at 0.5 s, when it starts to reopen (open again by 0.85 s).
    Routine<> Show();
    /// Fades the old scene out (with a fade image) and ends after 0.35 s.
    Routine<> LeaveScene();
    /// Lets the new scene settle for 0.35 s, fading its image out when it has one.
    Routine<> EnterScene();

protected:
    void LateUpdate() override;
};

}  // namespace nest

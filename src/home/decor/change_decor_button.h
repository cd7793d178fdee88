#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence_ref.h"
#include "engine/tween/tween_ref.h"
#include "engine/ui/pointer_handlers.h"

namespace nest {

class Canvas;
class Image;
class Object;

/// The roller button that opens change-decor mode: held for a second it fills a small bar under the
/// finger, vibrating softly as it goes, and opens the mode. A pointing finger invites a player who
/// has something to restyle to try the long press, once per run of the game.
class ChangeDecorButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// One step of the hold; the count runs in single-precision floats, so 40 steps stay just below
    /// a second and the mode opens at the 41st.
    static constexpr float kStep = 0.025f;
    /// The bar shows only once the press is plainly a hold.
    static constexpr float kBarAfter = 0.2f;
    static constexpr float kHapticEvery = 0.15f;
    static constexpr float kHintStartWait = 0.2f;
    static constexpr float kFingerBack = -10.0f;
    static constexpr float kFingerBackSeconds = 0.15f;
    static constexpr float kFingerPress = 30.0f;
    static constexpr float kFingerPressSeconds = 0.5f;
    static constexpr float kHintBeat = 0.75f;
    static constexpr float kCircleSeconds = 0.35f;

    /// Hold time in seconds that opens the mode.
    float Delay = 1.0f;
    /// Hold time counted so far.
    float Timer = 0.0f;
    bool Down = false;
    /// The hold bar, drawn at the pointer.
    Handle<Object> FillBar;
    /// The bar's fill, at `Timer` / `Delay`.
    Handle<Image> Fill;
    float HapticTimer = 0.0f;
    Handle<Object> Finger;
    Handle<Object> Circle;
    /// The hint runs only while this canvas is enabled.
    Handle<nest::Canvas> CanvasCheck;
    /// Idle time counted towards the hint.
    float FingerTimer = 0.0f;
    bool TutRunning = false;
    /// Idle seconds before the hint starts.
    float FingerDelay = 2.5f;
    /// The home screen's button (true) or the flashback screen's (false).
    bool isHome = true;
    /// The hint has played or the mode was opened in this run of the game.
    bool Shown = false;
    /// A hold is being counted.
    bool ShowRunning = false;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    /// Stops the hint and puts the finger and circle back, then shows them when `toggle`.
    void ResetTutorial(bool toggle);

protected:
    void Update() override;

private:
    static Routine<> HoldRoutine(Handle<ChangeDecorButton> button);
    static Routine<> HintRoutine(Handle<ChangeDecorButton> button);
    /// One step of the hold; false once the hold has ended.
    bool HoldStep();
    bool HintBlocked() const;

    RoutineHandle hold_;
    RoutineHandle hint_;
    SequenceRef fingerTurn_;
    TweenRef circlePop_;
};

}  // namespace nest

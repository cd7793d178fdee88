/*
 * Turns a long press into change-decor mode and plays a pointing-finger hint when the player is
 * idle. The pointer handlers only set flags and start a coroutine, which counts the hold in fixed
 * steps, reads the flags at each step and cleans up when the hold ends. Update separately counts
 * idle time, starts the hint coroutine and stops it once something blocks it. Both paths meet in
 * Shown, which a completed hold or a played hint sets and which keeps further hints from starting.
 */
#include "home/decor/change_decor_button.h"

#include "economy/levels/level_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/time/clock.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/scenes/scene_controller.h"
#include "home/decor/ui_view_change_decor.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_controller.h"
#include "services/haptics/haptics.h"
#include "services/services.h"
#include "tutorials/display/tutorial_pointers.h"

namespace nest {

namespace {

bool InEvent() {
    const SceneController* scenes = SceneController::Registered();
    const HomeSet* home = scenes ? scenes->HomeSet.Get() : nullptr;
    return home && home->InEvent;
}

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ChangeDecorButton::OnPointerDown(PointerEventData& /*data*/) {
    if (InEvent()) return;
    if (!UIViewChangeDecor::IsOpen()) Down = true;
    // A press that comes back before the released hold's last step lets that hold count on.
    if (!ShowRunning && !hold_.Running()) hold_ = StartRoutine(HoldRoutine(Handle<ChangeDecorButton>(this)));
}

// Leaves the bar and the routine alone: the next step sees Down cleared, hides the bar and ends
// the hold, unless a new press arrives before it.
void ChangeDecorButton::OnPointerUp(PointerEventData& /*data*/) {
    Timer = 0.0f;
    Down = false;
    ShowRunning = false;
}

// Takes a handle because the button can be destroyed during a wait, so it is tested again after
// each one.
Routine<> ChangeDecorButton::HoldRoutine(Handle<ChangeDecorButton> button) {
    // The steps keep to game time rather than to frames, so that a hold of `Delay` seconds opens the
    // mode at any frame rate: time a frame overshoots a step counts towards the next.
    float owed = 0.0f;
    while (button) {
        button->ShowRunning = true;
        while (owed < kStep) {
            co_await NextFrame();
            if (!button) co_return;
            owed += button->GetApp().GetClock().DeltaTime();
        }
        // A 0.06 s frame pays for two steps of 0.025 s without waiting in between and carries 0.01
        // s over.
        owed -= kStep;
        if (!button->HoldStep()) co_return;
    }
}

bool ChangeDecorButton::HoldStep() {
    Timer += kStep;
    if (FillBar) {
        if (auto* rect = FillBar->GetComponent<RectTransform>())
            if (const Canvas* canvas = FillBar->GetComponentInParent<Canvas>()) {
                PlaceAtCanvasPoint(*rect, canvas->ScreenToCanvas(GetApp().GetInput().PointerPosition()));
                rect->ApplyLayout();
            }
        if (Timer > kBarAfter) FillBar->SetActive(true);
    }
    if (Fill) Fill->fillAmount = Timer / Delay;
    HapticTimer += kStep;
    if (HapticTimer >= kHapticEvery) {
        // Straight to the motor: the hold's feel does not follow the player's vibration setting.
        GetServices().GetHaptics().Play(HapticPattern::SoftImpact);
        HapticTimer = 0.0f;
    }
    if (Timer < Delay && Down) return true;

    // A release has set Timer back to zero, so a hold let go at 0.9 s arrives here with 0.025 and
    // is dropped instead of opening the mode.
    if (Timer >= Delay) {
        UIViewChangeDecor::Open();
        Shown = true;
    } else {
        Timer = 0.0f;
    }
    SetShown(FillBar, false);
    if (Fill) Fill->fillAmount = 0.0f;
    ShowRunning = false;
    HapticTimer = 0.0f;
    return false;
}

bool ChangeDecorButton::HintBlocked() const {
    return !CanvasCheck || !CanvasCheck->Enabled() || LevelController::GetAge() < 1 ||
           GetApp().GetInput().PointerHeld() || UIViewChangeDecor::IsOpen() || UIViewMessage::IsOpen();
}

void ChangeDecorButton::Update() {
    if (HintBlocked()) {
        // Repeated on every blocked frame, which keeps FingerTimer at zero: the idle seconds must
        // pass without a break.
        ResetTutorial(false);
    } else if (!TutRunning && !Shown) {
        // The home's hint waits until the player owns a styled upgrade; a flashback always has some.
        const UpgradeController* upgrades = UpgradeController::Registered();
        if (!isHome || (upgrades && upgrades->UnlockedPremiumUpgrades() > 0)) {
            FingerTimer += GetApp().GetClock().DeltaTime();
            if (FingerTimer > FingerDelay) hint_ = StartRoutine(HintRoutine(Handle<ChangeDecorButton>(this)));
        }
    }
    // Comes last so that idle time counted or a hint started above in this frame is undone during
    // an event.
    if (InEvent()) ResetTutorial(false);
}

void ChangeDecorButton::ResetTutorial(bool toggle) {
    FingerTimer = 0.0f;
    // HintRoutine itself calls this with true at the start of each round, so only a call with
    // false may stop the routine.
    if (!toggle) hint_.Stop();
    fingerTurn_.Kill();
    circlePop_.Kill();
    if (Finger) {
        Finger->GetTransform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        Finger->SetActive(toggle);
    }
    if (Circle) {
        Circle->GetTransform().localScale = glm::vec3(0.0f);
        Circle->SetActive(toggle);
    }
    TutRunning = toggle;
}

Routine<> ChangeDecorButton::HintRoutine(Handle<ChangeDecorButton> button) {
    while (button) {
        button->ResetTutorial(true);
        co_await Seconds(kHintStartWait);
        if (!button) co_return;
        Tweens& tweens = button->GetApp().GetTweens();
        if (button->Finger) {
            // The turn takes 0.15 + 0.5 = 0.65 s and so ends within the 0.75 s beat, before the
            // circle pops.
            button->fingerTurn_ =
                tweens.Sequence()
                    .Append(tweens.LocalRotate(button->Finger, {0, 0, kFingerBack}, kFingerBackSeconds))
                    .Append(tweens.LocalRotate(button->Finger, {0, 0, kFingerPress}, kFingerPressSeconds))
                    .SetTarget(*button->Finger);
        }
        // Set only after the start wait, so a hint blocked within its first 0.2 s can still play
        // later.
        button->Shown = true;
        co_await Seconds(kHintBeat);
        if (!button) co_return;
        if (button->Circle)
            button->circlePop_ = tweens.Scale(button->Circle, 1.0f, kCircleSeconds).SetEase(Ease::OutBack);
        co_await Seconds(kHintBeat);
        if (!button || !button->TutRunning) co_return;
    }
}

}  // namespace nest

/*
 * Keeps a bar, an age number and a ready mark in step with the level data. A level-up empties the
 * meter at once, while a purchase starts a routine that waits until the player can see the home
 * room and then tweens the fill. The fill passes through one setter, and the ready mark is judged
 * from the amount stored there, so it appears when the bar looks full, not at the moment of
 * purchase.
 */
#include "economy/levels/age_meter.h"

#include <string>

#include "economy/levels/level_controller.h"
#include "economy/levels/ui_view_level_up.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"
#include "home/upgrades/upgrade_controller.h"

namespace nest {

void AgeMeter::Start() {
    LevelController::Instance().OnLevelUp.Add(*this, [this] { Reset(); });
    // Read once, so the flag has to be set before Start runs.
    if (Animates())
        UpgradeController::Instance().OnUpgradePurchased.Add(*this, [this](auto&&...) {
            if (SceneController* scenes = SceneController::Registered())
                scenes->StartRoutine(Animate(Handle<AgeMeter>(this)));
        });
    if (Button) Button->OnClick.Add(*this, [this] { OnButton(); });
    Set();
}

void AgeMeter::OnDestroy() {
    // Either controller may be gone by now, hence the null checks.
    if (LevelController* levels = LevelController::Registered()) levels->OnLevelUp.RemoveOwner(*this);
    if (UpgradeController* upgrades = UpgradeController::Registered())
        upgrades->OnUpgradePurchased.RemoveOwner(*this);
}

void AgeMeter::SetFillAmount(float amount) {
    // Stored even without a bar, since the ready check and the tween read it.
    fillAmount_ = amount;
    if (Fill.rect) SetProgress(Fill, amount);
}

void AgeMeter::Set() {
    // The fill comes first because the ready check below depends on it.
    SetFillAmount(LevelController::GetCompletedPercent());
    if (AgeText) AgeText->text = std::to_string(LevelController::GetAge());
    ToggleAgeUpDisplay();
}

void AgeMeter::Reset() {
    // A tween left running would write over the empty fill.
    fillTween_.Kill();
    if (AgeText) AgeText->text = std::to_string(LevelController::GetAge());
    if (AgeUpVisuals) AgeUpVisuals->SetActive(false);
    SetFillAmount(0);
}

void AgeMeter::ToggleAgeUpDisplay() {
    if (AgeUpVisuals) AgeUpVisuals->SetActive(fillAmount_ >= 1.0f && LevelController::NewLevelAvailable());
}

void AgeMeter::OnButton() {
    UIViewLevelUp::Open();
}

Routine<> AgeMeter::Animate(Handle<AgeMeter> self) {
    // The waits run in order: home set current, dialog closed, home view visible. A missing home
    // view does not hold the routine up.
    co_await Until([] {
        const SceneController& scenes = SceneController::Instance();
        return scenes.HomeSet && scenes.GetCurrentSet() == scenes.HomeSet.Get();
    });
    co_await While([] { return UIViewDialog::IsOpen(); });
    co_await While([] {
        const UIViewHome* home = UIViewHome::Instance();
        return home && !home->GetObject().ActiveInHierarchy();
    });
    co_await Seconds(kAnimateDelay);
    // The meter may have been destroyed during the waits.
    if (!self) co_return;
    AgeMeter& meter = *self;
    // A later purchase takes over from the fill reached so far. Going from 2 to 3 of 5 upgrades
    // runs from 0.4 to 0.6.
    meter.fillTween_.Kill();
    meter.fillTween_ = App::Current()
                           .GetTweens()
                           .To<float>([self] { return self ? self->fillAmount_ : 0.0f; },
                                      [self](float amount) {
                                          if (self) self->SetFillAmount(amount);
                                      },
                                      LevelController::GetCompletedPercent(), kFillSeconds)
                           .SetEase(Ease::Linear)
                           .SetTarget(meter)
                           .OnComplete([self] {
                               if (self) self->ToggleAgeUpDisplay();
                           });
}

}  // namespace nest

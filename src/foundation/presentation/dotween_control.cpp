/*
 * Slides or grows a screen element in when it is enabled, and plays or rewinds its prebuilt intro
 * tweens as the canvas it follows is shown or hidden. Awake records the scale and position at
 * which the entries end, so it has to run before OnEnable or Selected moves anything. Update polls
 * the canvas each frame and also switches a scroll view's elasticity off and on.
 */
#include "foundation/presentation/dotween_control.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/scenes/scene_controller.h"

namespace nest {

namespace {
constexpr float kSlideSeconds = 1.0f;
constexpr float kGrowSeconds = 0.35f;
constexpr float kGrowDelay = 0.5f;
constexpr float kScrollElasticity = 0.1f;
}  // namespace

void DOTweenControl::Awake() {
    startScale = GetTransform().localScale;
    if (auto* rect = GetComponent<RectTransform>()) restPosition_ = rect->anchoredPosition;
    Tweens& tweens = GetApp().GetTweens();
    for (auto& make : intro)
        introTweens_.push_back(
            make(tweens, Handle<Object>(GetObject())).SetId("Intro").SetAutoKill(false).Pause());
}

void DOTweenControl::OnEnable() {
    Tweens& tweens = GetApp().GetTweens();
    Handle<Object> self(GetObject());
    auto* rect = GetComponent<RectTransform>();
    if (from == FromPosition::InPlace) {
        GetTransform().localScale = glm::vec3(0.0f);
        tweens.Scale(self, startScale, kGrowSeconds).SetEase(Ease::OutBack).SetDelay(kGrowDelay);
        return;
    }
    if (from == FromPosition::none || !rect) return;
    // Top slides in from below like Bottom: the designs rely on it.
    glm::vec2 offset{0.0f, -kSlideDistance};
    if (from == FromPosition::Left) offset = {-kSlideDistance, 0.0f};
    if (from == FromPosition::Right) offset = {kSlideDistance, 0.0f};
    Handle<RectTransform> target(rect);
    // An earlier slide may still be running after a quick disable and enable; two tweens would
    // both write the position.
    tweens.KillTarget(*rect);
    const glm::vec2 place = restPosition_;
    // Starts from the recorded rest position, not the current one, so interrupted slides never add
    // up. With rest (0, 100), Left starts at (-500, 100) and Top or Bottom at (0, -400).
    rect->anchoredPosition = place + offset;
    tweens
        .To<glm::vec2>([target] { return target ? target->anchoredPosition : glm::vec2(0.0f); },
                       [target](glm::vec2 p) {
                           if (target) target->anchoredPosition = p;
                       },
                       place, kSlideSeconds)
        .SetEase(Ease::OutCubic)
        .SetTarget(*rect);
}

void DOTweenControl::Update() {
    if (canvasTrigger) {
        if (canvasTrigger->Enabled()) {
            PlayIntro();
            hiddenFor_ = 0.0f;
            if (scroll) scroll->elasticity = 0.0f;
        } else {
            RewindIntro();
            hiddenFor_ += GetApp().GetClock().DeltaTime();
            // Elasticity comes back only after 0.25 seconds hidden without a break, since a shown
            // frame resets the count.
            if (scroll && hiddenFor_ >= kScrollCalmSeconds) scroll->elasticity = kScrollElasticity;
        }
    }
    if (taskCard && SceneController::Instance().CurrentGameScene == GameScenes::Board) PlayIntro();
}

void DOTweenControl::PlayIntro() {
    // Update calls this every frame, so only tweens still at time zero are started; a finished one
    // stays finished until RewindIntro.
    for (auto& tween : introTweens_)
        if (!tween.IsPlaying() && tween.Elapsed() <= 0.0f) tween.Play();
}

void DOTweenControl::RewindIntro() {
    for (auto& tween : introTweens_) tween.Rewind();
}

void DOTweenControl::Selected() {
    if (decorType != DecorAppear::Scale) return;
    GetTransform().localScale = glm::vec3(0.0f);
    GetApp().GetTweens().Scale(Handle<Object>(GetObject()), startScale, kGrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace nest

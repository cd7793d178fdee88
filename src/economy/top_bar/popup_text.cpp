/*
 * Pops up short messages that rise and fade on pooled copies. Spawn takes a copy from the UI pool
 * and passes it to ShowMessage, which sets the text and starts the Animate routine. That routine
 * places the copy, launches separate tweens for scale, height and alpha, and switches the object
 * off at the end. Its own waits, not the tweens, decide how long a message lives.
 */
#include "economy/top_bar/popup_text.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/presentation/object_pooler.h"

namespace nest {

namespace {
constexpr float kPopSeconds = 0.15f;
constexpr float kRise = 125;
constexpr float kRiseSeconds = 0.5f;
constexpr float kFadeInSeconds = 0.1f;
// Counted from the start of the animation, so the fade-in and the rise run inside it: a message
// lasts 1.0 + 0.25 = 1.25 s in all.
constexpr float kHoldSeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.25f;
}  // namespace

void PopupText::ShowMessage(const std::string& message, glm::vec3 position) {
    if (Text) Text->text = message;
    StartRoutine(Animate(Handle<PopupText>(this), position));
}

void PopupText::Spawn(const std::string& message, glm::vec3 position) {
    const UIController* ui = App::Current().GetScenes().FindObjectOfType<UIController>();
    if (!ui || !ui->UIPool) return;
    Handle<Object> copy = ui->UIPool->SpawnFromPool(kPoolTag, position);
    if (!copy) return;
    if (auto* popup = copy->GetComponent<PopupText>()) popup->ShowMessage(message, position);
}

Routine<> PopupText::Animate(Handle<PopupText> self, glm::vec3 position) {
    Tweens& tweens = App::Current().GetTweens();
    Object& object = self->GetObject();
    Handle<Object> handle(&object);
    auto* rect = object.GetComponent<RectTransform>();
    const RectTransform* parent = rect->ParentRectTransform();
    // Turns the canvas point into an offset from the parent's centre: x 700 under a parent centred
    // at 540 becomes 160.
    const glm::vec2 start = glm::vec2(position) - (parent ? parent->CanvasCenter() : glm::vec2(0));
    rect->anchoredPosition = start;
    object.GetTransform().localScale = glm::vec3(0, 0, 1);
    tweens.Scale(handle, glm::vec3(1), kPopSeconds);
    Handle<RectTransform> moving(rect);
    tweens
        .To<float>([moving, start] { return moving ? moving->anchoredPosition.y - start.y : 0.0f; },
                   [moving, start](float y) {
                       if (moving) moving->anchoredPosition.y = start.y + y;
                   },
                   kRise, kRiseSeconds)
        .SetTarget(object);
    Handle<CanvasGroup> group = self->Group;
    auto fade = [&tweens, &object, group](float to, float seconds) {
        tweens
            .To<float>([group] { return group ? group->alpha : 0.0f; },
                       [group](float a) {
                           if (group) group->alpha = a;
                       },
                       to, seconds)
            .SetTarget(object);
    };
    // Set by hand whatever the copy's last run left, because the fade takes its starting value
    // from the group.
    if (group) group->alpha = 0;
    fade(1, kFadeInSeconds);
    co_await Seconds(kHoldSeconds);
    fade(0, kFadeOutSeconds);
    co_await Seconds(kFadeOutSeconds);
    object.SetActive(false);
}

}  // namespace nest

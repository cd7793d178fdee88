/*
 * Animates floating tags: a short sequence pops a tag in, and an endless pulse runs on its mark
 * while the upgrade can be paid for. The caller keeps the pulse reference and must pass the same
 * one each time, or a running pulse can be neither recognised nor stopped.
 */
#include "home/upgrades/tag_motion.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_ref.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace nest {

namespace {
constexpr float kPopScale = 1.35f;
constexpr float kPopSeconds = 0.25f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kPulseScale = 1.35f;
constexpr float kPulseSeconds = 0.35f;
constexpr float kStillSeconds = 0.15f;
constexpr float kStillAlpha = 0.45f;
}  // namespace

void PopTagIn(Object& tag) {
    Tweens& tweens = tag.GetScene().GetApp().GetTweens();
    tag.GetTransform().localScale = glm::vec3(0.0f);
    tweens.Sequence()
        .Append(tweens.Scale(tag, kPopScale, kPopSeconds))
        .Append(tweens.Scale(tag, 1.0f, kSettleSeconds))
        .SetTarget(tag);
}

void ShowTagAffordable(Object& notify, TweenRef& pulse, bool affordable) {
    Tweens& tweens = notify.GetScene().GetApp().GetTweens();
    // Still, the mark fades back, so that a glance tells what can be bought now.
    if (Image* mark = notify.GetComponentInChildren<Image>(true))
        mark->color.a = affordable ? 1.0f : kStillAlpha;
    if (affordable) {
        // Starting over on each call would snap the mark back to scale 1 and keep the pulse from
        // ever getting far.
        if (pulse.IsActive()) return;
        notify.GetTransform().localScale = glm::vec3(1.0f);
        pulse = tweens.Scale(notify, kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    } else {
        // The endless pulse has to stop before the next tween starts, or both would drive the same
        // scale.
        pulse.Kill();
        tweens.Scale(notify, 1.0f, kStillSeconds);
    }
}

}  // namespace nest

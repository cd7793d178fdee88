/*
 * Makes the one tween both mission banners move with, starting from wherever the banner stands;
 * callers add their own delay, sequence or completion step to the returned reference.
 */
#include "economy/daily_missions/banner_slide.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace nest {

TweenRef SlideBanner(RectTransform& banner, float height, float seconds) {
    Handle<RectTransform> target(&banner);
    return App::Current()
        .GetTweens()
        .To<float>([target] { return target ? target->anchoredPosition.y : 0.0f; },
                   [target](float y) {
                       // The handle is tested on each step, so a step after the banner has gone
                       // writes nothing.
                       if (target) target->anchoredPosition.y = y;
                   },
                   height, seconds)
        .SetEase(Ease::OutBack)
        .SetTarget(banner.GetObject());
}

}  // namespace nest

/*
 * Builds the tween over a handle instead of the reference, so a step that comes after the
 * rectangle is gone reads zero and writes nothing.
 */
#include "store/piggy_bank/anchored_tween.h"

#include "engine/core/app.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace nest {

TweenRef TweenAnchoredPosition(RectTransform& rect, glm::vec2 to, float seconds) {
    Handle<RectTransform> moved(&rect);
    // The starting point is not passed in: the tween reads it through the first function.
    return App::Current()
        .GetTweens()
        .To<glm::vec2>([moved] { return moved ? moved->anchoredPosition : glm::vec2(0); },
                       [moved](glm::vec2 at) {
                           if (moved) moved->anchoredPosition = at;
                       },
                       to, seconds)
        .SetEase(Ease::OutQuad)
        .SetTarget(rect.GetObject());
}

}  // namespace nest

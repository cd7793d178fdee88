/*
 * Each frame eases the object's anchored position towards the pointer, and turns presses and
 * releases into short scale tweens.
 */
#include "foundation/debug/debug_hand_controller.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace nest {

void DebugHandController::Update() {
    auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    if (!rect || !canvas) return;
    App& app = GetApp();
    const Input& input = app.GetInput();
    const glm::vec2 pointer = canvas->ScreenToCanvas(input.PointerPosition());
    // The share is capped at the whole distance: a 0.02 s frame covers 20% of the way, while a 0.2
    // s frame would give 2 and overshoot without the cap.
    const float step = std::min(kFollowRate * app.GetClock().DeltaTime(), 1.0f);
    rect->anchoredPosition += (pointer - rect->anchoredPosition) * step;

    for (const PointerEvent& event : input.pointerEvents) {
        float scale = 0;
        if (event.type == PointerEvent::Type::Down) scale = kPressedScale;
        if (event.type == PointerEvent::Type::Up || event.type == PointerEvent::Type::Cancel) scale = 1.0f;
        if (scale == 0) continue;
        // A tween still running from a quick tap is ended first, so that two do not drive the
        // scale at once.
        app.GetTweens().KillTarget(GetObject());
        app.GetTweens().Scale(Handle<Object>(&GetObject()), glm::vec3(scale, scale, 1), kPressSeconds);
    }
}

}  // namespace nest

#include "foundation/framework/ui_controller.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/framework/ui_view.h"

namespace nest {

void UIController::Awake() {
    GetObject().GetComponentsInChildren<IUIView>(_UIPanels, true);
    for (IUIView* view : _UIPanels) view->Init(*this);
}

bool UIController::IsPointerOverUIObject() { return App::Current().GetEventSystem().IsPointerOverUI(); }

float UIController::GetPosOfContent(ScrollView& scroll, const RectTransform& rectToScrollTo) {
    const float h = scroll.viewport ? scroll.viewport->Size().y : 0.0f;
    const float a = -h / 2.0f;
    // The item's position inside the content, 0 at the top and negative downwards.
    const RectTransform& content = *scroll.content;
    const glm::vec4 item = rectToScrollTo.LocalRect();
    const glm::vec4 box = content.PivotRect();
    const float y = (item.y + item.w) / 2.0f - box.w;
    if (y > a) return 1.0f;
    const float c = content.Size().y;
    if (y < -c - a) {
        scroll.SetVerticalNormalizedPosition(0.0f);
        return 0.0f;
    }
    const float t = std::clamp((y - a) / ((-c - a) - a), 0.0f, 1.0f);
    return 1.0f - t;
}

}  // namespace nest

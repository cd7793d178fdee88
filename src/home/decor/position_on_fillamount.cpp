#include "home/decor/position_on_fillamount.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace nest {

void PositionOnFillamount::Awake() {
    rect = Handle<RectTransform>(GetComponent<RectTransform>());
}

void PositionOnFillamount::LateUpdate() {
    if (!bar || !rect) return;
    rect->anchorMin.y = bar->fillAmount;
    rect->anchorMax.y = bar->fillAmount;
    rect->anchoredPosition = glm::vec2(0.0f);
    // The bar fills in the routines, after the frame's layout pass: placed now, the marker keeps up.
    rect->ApplyLayout();
}

}  // namespace nest

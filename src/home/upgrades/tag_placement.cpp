#include "home/upgrades/tag_placement.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace nest {

namespace {
constexpr float kScreenMargin = 12.0f;
constexpr float kStackGap = 8.0f;

void StandClear(RectTransform& rect, const std::function<bool(const Object&)>& isTagInUse) {
    // Tags are placed in the order of their copies, so the earlier ones are where they will be drawn.
    Object* container = rect.GetObject().Parent();
    if (!container) return;
    const glm::vec2 size = rect.Size();
    const std::size_t passes = container->Children().size();
    for (std::size_t pass = 0; pass < passes; ++pass) {
        bool moved = false;
        for (Object* sibling : container->Children()) {
            if (sibling == &rect.GetObject()) break;
            const auto* otherRect = sibling->GetComponent<RectTransform>();
            if (!otherRect || !sibling->ActiveSelf() || !isTagInUse(*sibling)) continue;
            const glm::vec2 gap = glm::abs(rect.anchoredPosition - otherRect->anchoredPosition);
            if (gap.x >= size.x || gap.y >= size.y) continue;
            rect.anchoredPosition.y = otherRect->anchoredPosition.y + size.y + kStackGap;
            moved = true;
        }
        if (!moved) return;
    }
}
}  // namespace

void PlaceTagOverWorldPoint(RectTransform& rect, const Camera& camera, glm::vec3 world,
                            const std::function<bool(const Object&)>& isTagInUse) {
    const RectTransform* parent = rect.ParentRectTransform();
    const Canvas* canvas = rect.GetObject().GetComponentInParent<Canvas>();
    if (!parent || !canvas) return;
    const glm::vec3 screen = camera.WorldToScreen(world);
    // Kept whole on the screen: a point near its edge does not push the tag off it.
    const glm::vec2 size = rect.Size();
    const glm::vec2 screenUnits = canvas->Size();
    const glm::vec2 low{size.x * rect.pivot.x + kScreenMargin, size.y * rect.pivot.y + kScreenMargin};
    const glm::vec2 high = screenUnits - glm::vec2(size.x * (1 - rect.pivot.x), size.y * (1 - rect.pivot.y)) -
                           glm::vec2(kScreenMargin);
    const glm::vec2 point =
        glm::clamp(canvas->ScreenToCanvas({screen.x, screen.y}), low, glm::max(low, high));
    // From canvas units into the parent's, then relative to the anchors' point.
    const glm::vec4 local = glm::inverse(parent->CanvasMatrix()) * glm::vec4(point, 0, 1);
    const glm::vec4 box = parent->PivotRect();
    const glm::vec2 anchor{glm::mix(box.x, box.z, rect.anchorMin.x),
                           glm::mix(box.y, box.w, rect.anchorMin.y)};
    rect.anchorMax = rect.anchorMin;
    rect.anchoredPosition = glm::vec2(local) - anchor;
    StandClear(rect, isTagInUse);
    // The frame's layout pass has run already: placed now, the tag keeps up with a moving camera.
    rect.ApplyLayout();
}

}  // namespace nest

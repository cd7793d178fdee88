/*
 * Scrolls a content rectangle behind a view by writing its anchored position. The drag handlers
 * place the content under the pointer; LateUpdate then runs a timed scroll or the motion after
 * release, measures speed during a drag, and reports a changed position. ComputeRange supplies the
 * limits that dragging, release motion and normalized positions share. New movements call
 * StopMovement first, so that an old glide or animation doesn't write over them.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace nest {

RectTransform* ScrollView::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Built from the public fields at each use, so a changed setting takes effect at once.
ScrollMotion ScrollView::Motion() const {
    ScrollMotion motion;
    motion.bounds = movementType;
    motion.elasticity = elasticity;
    motion.inertia = inertia;
    motion.decelerationRate = decelerationRate;
    return motion;
}

// Measures how far the content's edges are from the view's and adds that to its present anchored
// position. With a view from -200 to 200 and content from -800 to 200 at position 0, low is 0
// (tops level) and high is 600 (bottoms level).
ScrollView::Range ScrollView::ComputeRange() const {
    Range range;
    RectTransform* view = View();
    RectTransform* moved = content.Get();
    if (!view || !moved) return range;
    // From here on an early return pins the content where it is, since both limits equal its
    // present position.
    range.low = range.high = moved->anchoredPosition;
    const glm::vec4 v = view->PivotRect();
    glm::vec2 low, high;
    if (moved->ParentRectTransform() == view) {
        const glm::vec4 r = moved->LocalRect();
        low = {r.x, r.y};
        high = {r.z, r.w};
    } else {
        // The content's corners in the viewport's units.
        const glm::mat4 viewMatrix = view->CanvasMatrix();
        if (std::abs(glm::determinant(viewMatrix)) < 1e-12f) return range;
        const glm::mat4 toView = glm::inverse(viewMatrix) * moved->CanvasMatrix();
        const glm::vec4 r = moved->PivotRect();
        low = glm::vec2(1e30f);
        high = glm::vec2(-1e30f);
        // All four corners are needed: once the content is rotated relative to the view, any of
        // them can be the outermost.
        for (const glm::vec2 corner :
             {glm::vec2(r.x, r.y), glm::vec2(r.z, r.w), glm::vec2(r.x, r.w), glm::vec2(r.z, r.y)}) {
            const glm::vec2 p = glm::vec2(toView * glm::vec4(corner, 0, 1));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    range.viewSize = {v.z - v.x, v.w - v.y};
    const glm::vec2 at = moved->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = axis == 0 ? v.x : v.y;
        const float viewMax = axis == 0 ? v.z : v.w;
        float contentMin = low[axis];
        float contentMax = high[axis];
        // Content smaller than the view stays where its pivot puts it.
        const float excess = range.viewSize[axis] - (contentMax - contentMin);
        if (excess > 0) {
            // Pads the content to the view's size, split by the pivot, so low and high coincide.
            // With 300 to spare, a pivot of 1 puts it all below and keeps the content at the top;
            // 0.5 centres it.
            contentMin -= excess * moved->pivot[axis];
            contentMax = contentMin + range.viewSize[axis];
        }
        range.low[axis] = at[axis] + (viewMax - contentMax);
        range.high[axis] = at[axis] + (viewMin - contentMin);
        // Content as large as the view can come out a rounding error the wrong way round.
        range.low[axis] = std::min(range.low[axis], range.high[axis]);
    }
    return range;
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const RectTransform* moved = content.Get();
    if (!moved) return {0, 0};
    const Range range = ComputeRange();
    glm::vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = range.high[axis] - range.low[axis];
        // Raising the content shows its lower part, so high maps to 0 and low to 1. Not clamped:
        // stretched content reads below 0 or above 1. With nothing hidden the result stays 0,
        // which avoids dividing by zero.
        if (hidden > 1e-3f) out[axis] = (range.high[axis] - moved->anchoredPosition[axis]) / hidden;
    }
    return out;
}

glm::vec2 ScrollView::PositionFor(glm::vec2 normalized) const {
    const Range range = ComputeRange();
    glm::vec2 position = content ? content->anchoredPosition : glm::vec2(0);
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis))
            position[axis] = range.high[axis] -
                             std::clamp(normalized[axis], 0.0f, 1.0f) * (range.high[axis] - range.low[axis]);
    return position;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    StopMovement();
    MoveContent(PositionFor(position));
}

// The other axis is read and written back through PositionFor, which brings it into range if it
// was stretched.
void ScrollView::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollView::ScrollTo(glm::vec2 position, float seconds) {
    if (!content) return;
    StopMovement();
    if (seconds <= 0) {
        MoveContent(PositionFor(position));
        return;
    }
    animating_ = true;
    animationFrom_ = content->anchoredPosition;
    // Worked out once: content that changes size during the scroll doesn't move the target.
    animationTo_ = PositionFor(position);
    animationTime_ = 0;
    animationDuration_ = seconds;
}

void ScrollView::StopMovement() {
    velocity_ = {0, 0};
    animating_ = false;
}

// Axes that don't scroll are left alone here, so callers may compute both.
void ScrollView::MoveContent(glm::vec2 position) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis)) moved->anchoredPosition[axis] = position[axis];
}

// Goes from screen to canvas to the view's own units, so a drag matches the content's movement
// even in a scaled or rotated view.
glm::vec2 ScrollView::PointerInView(const PointerEventData& data) const {
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    const RectTransform* view = View();
    if (!canvas || !view) return data.position;
    const glm::vec2 point = canvas->ScreenToCanvas(data.position);
    const glm::mat4 viewMatrix = view->CanvasMatrix();
    if (std::abs(glm::determinant(viewMatrix)) < 1e-12f) return point;
    return glm::vec2(glm::inverse(viewMatrix) * glm::vec4(point, 0, 1));
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    StopMovement();
    dragging_ = true;
    dragStartPointer_ = PointerInView(data);
    dragStartContent_ = content->anchoredPosition;
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    // Measured from the drag's start, not from the last position, which already has the rubber
    // band in it and would be damped again.
    const glm::vec2 wanted = dragStartContent_ + (PointerInView(data) - dragStartPointer_);
    const Range range = ComputeRange();
    const ScrollMotion motion = Motion();
    glm::vec2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis)
        position[axis] = motion.DragTo(wanted[axis], range.low[axis], range.high[axis], range.viewSize[axis]);
    MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEventData& /*data*/) {
    // The velocity is kept: LateUpdate glides on with it from the next step.
    dragging_ = false;
}

void ScrollView::LateUpdate() {
    RectTransform* moved = content.Get();
    if (!moved) return;
    const float dt = GetApp().GetClock().UnscaledDeltaTime();
    glm::vec2 position = moved->anchoredPosition;
    if (animating_) {
        animationTime_ += dt;
        const float t = std::min(animationTime_ / animationDuration_, 1.0f);
        // Cubic ease-out: half the time covers 0.875 of the way.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        position = animationFrom_ + (animationTo_ - animationFrom_) * eased;
        if (t >= 1.0f) animating_ = false;
    } else if (!dragging_) {
        const Range range = ComputeRange();
        const ScrollMotion motion = Motion();
        for (int axis = 0; axis < 2; ++axis)
            if (Scrolls(axis))
                motion.Step(position[axis], velocity_[axis], range.low[axis], range.high[axis], dt);
    }
    if (dragging_ && inertia && dt > 0) {
        const glm::vec2 measured = (position - previousPosition_) / dt;
        // Moves a share of the way to the measured speed, about a sixth at 60 frames a second and
        // all of it from 0.1 seconds up, so one jerky frame doesn't decide the glide.
        velocity_ += (measured - velocity_) * std::min(dt * 10.0f, 1.0f);
    }
    MoveContent(position);
    // Read back from the content because MoveContent may have skipped an axis.
    previousPosition_ = moved->anchoredPosition;
    const glm::vec2 normalized = NormalizedPosition();
    if (normalized != reportedPosition_) {
        // The first difference from the initial zeros is stored without raising the event, so a
        // list that starts at its top (vertical 1) doesn't report a change.
        const bool first = !reported_;
        reportedPosition_ = normalized;
        reported_ = true;
        if (!first) OnValueChanged(normalized);
    }
}

}  // namespace nest

#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/scroll_motion.h"

namespace nest {

class RectTransform;

/// A list or panel larger than its viewport, moved by dragging: it glides on after release,
/// slows down, and springs back when pulled past its ends. The viewport should carry a RectMask
/// and the content should be its child; give the scroll view (or its viewport) a graphic so that
/// drags between the rows land on it.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    /// Empty: the scroll view's own rectangle.
    Handle<RectTransform> viewport;
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    ScrollMotion::Bounds movementType = ScrollMotion::Bounds::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    /// Raised with the normalized position when the content moved, once a frame at most.
    Event<glm::vec2> OnValueChanged;

    /// 0 to 1 along each axis: 0 is the left and the bottom, 1 the right and the top.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void SetVerticalNormalizedPosition(float position);
    void SetHorizontalNormalizedPosition(float position);
    /// Glides to a normalized position over `seconds` (easing out); a touch stops it.
    void ScrollTo(glm::vec2 position, float seconds);
    void StopMovement();
    glm::vec2 Velocity() const { return velocity_; }
    bool Dragging() const { return dragging_; }
    bool Animating() const { return animating_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    /// Content positions (its anchored position) that keep it over the view, per axis.
    struct Range {
        glm::vec2 low{0, 0}, high{0, 0};
        glm::vec2 viewSize{0, 0};
    };
    Range ComputeRange() const;
    RectTransform* View() const;
    ScrollMotion Motion() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    glm::vec2 PointerInView(const PointerEventData& data) const;
    glm::vec2 PositionFor(glm::vec2 normalized) const;
    void MoveContent(glm::vec2 position);

    glm::vec2 velocity_{0, 0};
    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0, 0};
    glm::vec2 dragStartContent_{0, 0};
    glm::vec2 previousPosition_{0, 0};
    glm::vec2 reportedPosition_{0, 0};
    bool reported_ = false;
    bool animating_ = false;
    glm::vec2 animationFrom_{0, 0}, animationTo_{0, 0};
    float animationTime_ = 0, animationDuration_ = 0;
};

}  // namespace nest

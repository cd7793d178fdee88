/*
 * Lays children out along a main axis and stretches or aligns them across it. CalculateLayout adds
 * child sizes up along the main axis and takes the largest across it. SetLayout reads those stored
 * totals back to decide how far children shrink or grow, so it must follow CalculateLayout for the
 * same axis with the same children and settings.
 */
#include "engine/ui/linear_layout.h"

#include <algorithm>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace nest {

LinearLayout::ChildSizes LinearLayout::SizesOf(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes sizes{};
    if (control) {
        sizes.min = LayoutRebuilder::MinSize(child, axis);
        sizes.preferred = LayoutRebuilder::PreferredSize(child, axis);
        sizes.flexible = LayoutRebuilder::FlexibleSize(child, axis);
    } else {
        // With min equal to preferred, a child that keeps its own size never asks to be shrunk.
        sizes.min = sizes.preferred = child.Size()[axis];
        sizes.flexible = 0;
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayout::CalculateLayout(int axis) {
    const float pad = PaddingAlong(axis);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    const auto children = LayoutChildren();
    const bool across = axis != mainAxis_;
    for (const RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(totalMin, s.min + pad);
            totalPreferred = std::max(totalPreferred, s.preferred + pad);
            totalFlexible = std::max(totalFlexible, s.flexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after every child, but n children have only n - 1 gaps.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void LinearLayout::SetLayout(int axis) {
    const float size = GetComponent<RectTransform>()->Size()[axis];
    const bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    const auto children = LayoutChildren();

    if (axis != mainAxis_) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            // A flexible child may fill the inner space, another stops at its preferred size. With
            // size 200 and padding 20, a child preferring 100 gets 180 if flexible, else 100.
            const float space = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, space);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                const float own = child->Size()[axis];
                // The child keeps its size and is aligned within the space reserved for it.
                SetChildAlongAxis(*child, axis, start + (space - own) * AlignmentOnAxis(axis), own);
            }
        }
        return;
    }

    float position = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0;
    const float surplus = size - PreferredSize(axis);
    if (surplus > 0) {
        // Nobody can grow, so the block of children moves as a whole by the alignment. StartOffset
        // adds the padding itself, hence it is taken off here.
        if (FlexibleSize(axis) == 0)
            position = StartOffset(axis, PreferredSize(axis) - PaddingAlong(axis));
        else
            flexibleShare = surplus / FlexibleSize(axis);
    }
    float toPreferred = 0;
    // The test above avoids dividing by zero. With min 100, preferred 200 and size 150 this is
    // 0.5, so a child ranging from 40 to 80 gets 60.
    if (MinSize(axis) != PreferredSize(axis))
        toPreferred = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);

    for (RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        // Growth starts only once everyone has the preferred size: a surplus of 90 over a total
        // flexible of 3 adds 30 per flexible unit.
        const float childSize = s.min + (s.preferred - s.min) * toPreferred + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float own = child->Size()[axis];
            SetChildAlongAxis(*child, axis, position + (childSize - own) * AlignmentOnAxis(axis), own);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly
        // slotted when expanded.
        position += childSize + spacing;
    }
}

}  // namespace nest

/*
 * Writes a measured minimum or preferred size into the rectangle, one axis at a time, and marks
 * the layout dirty when the component is enabled or disabled.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace nest {

void ContentSizeFitter::FitAxis(int axis) {
    const Fit fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = GetComponent<RectTransform>();
    // An unconstrained axis keeps the size it has.
    if (fit == Fit::Unconstrained || !rect) return;
    const float size = fit == Fit::MinSize ? LayoutRebuilder::MinSize(*rect, axis)
                                           : LayoutRebuilder::PreferredSize(*rect, axis);
    rect->ResizeAxis(axis, size);
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::MarkLayoutDirty(*this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::MarkLayoutDirty(*this);
}

}  // namespace nest

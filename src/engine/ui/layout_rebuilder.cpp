/*
 * Runs the layout pass over a flat, parents-first list of the active rectangles under a root.
 * Rebuild walks that list backwards to total sizes and forwards to place children, then stores
 * each group's signature, which Changed compares later. ApplyLayout is a separate step that
 * carries the resulting anchors and sizes into the transforms, so both must run before positions
 * are read. The size queries at the end are what groups call back into while they calculate.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace nest {

namespace {

// Looks at the component's own Enabled() only; Collect has already dropped inactive objects below
// the root.
template <class T>
T* Active(const Object& object) {
    T* t = object.GetComponent<T>();
    return t && t->Enabled() ? t : nullptr;
}

/// Active objects with a RectTransform at and under `root`, parents before children.
void Collect(const RectTransform& root, std::vector<RectTransform*>& out) {
    // Comes before the recursion, which gives the parents-first order Rebuild relies on. A child
    // without a RectTransform cuts off everything beneath it.
    out.push_back(const_cast<RectTransform*>(&root));
    for (Object* child : root.GetObject().Children()) {
        if (!child->ActiveSelf() || child->Destroyed()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) Collect(*rect, out);
    }
}

struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
};

Sizes SizesOf(const RectTransform& rect, int axis) {
    const Object& object = rect.GetObject();
    Sizes s;
    // A group wins over a graphic on the same object, so a panel with a background image is sized
    // by its children, not by its sprite.
    if (const auto* group = Active<LayoutGroup>(object)) {
        s = {group->MinSize(axis), group->PreferredSize(axis), group->FlexibleSize(axis)};
    } else if (const auto* graphic = Active<Graphic>(object)) {
        // Height is asked for at the current width, which is why the x axis must be finished
        // before y starts.
        s.preferred = axis == 0 ? graphic->PreferredSize().x : graphic->PreferredHeight(rect.Size().x);
    }
    if (const auto* e = Active<LayoutElement>(object)) {
        if (e->Min(axis) >= 0) s.min = e->Min(axis);
        if (e->Preferred(axis) >= 0) s.preferred = e->Preferred(axis);
        if (e->Flexible(axis) >= 0) s.flexible = e->Flexible(axis);
    }
    // A raised minimum lifts the preferred size with it: min 50 over preferred 30 gives 50.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

/// Places `rect` and the active objects with a RectTransform under it, each from its parent's
/// rectangle worked out once on the way down.
void ApplyDown(RectTransform& rect, glm::vec4 parentRect) {
    rect.ApplyLayout(parentRect);
    // Children are measured in this rectangle's own space, with its pivot at the origin.
    const glm::vec4 own = rect.PivotRect(parentRect);
    for (Object* child : rect.GetObject().Children()) {
        if (!child->ActiveSelf() || child->Destroyed()) continue;
        if (auto* childRect = child->GetComponent<RectTransform>()) ApplyDown(*childRect, own);
    }
}

// Goes on to the root canvas, so a component under a nested canvas marks and rebuilds the whole
// tree. Null when there is no canvas above.
Canvas* RootCanvasOf(const Component& any) {
    auto* canvas = any.GetObject().GetComponentInParent<Canvas>();
    return canvas ? &canvas->RootCanvas() : nullptr;
}

}  // namespace

void LayoutRebuilder::MarkLayoutDirty(const Component& any) {
    if (Canvas* canvas = RootCanvasOf(any)) canvas->SetLayoutDirty(true);
}

void LayoutRebuilder::RebuildNow(const Component& any) {
    Canvas* canvas = RootCanvasOf(any);
    if (!canvas) return;
    auto* root = canvas->GetComponent<RectTransform>();
    if (!root) return;
    Rebuild(*root);
    ApplyLayout(*root);
    // Cleared last, so a mark made on this canvas while it rebuilds is dropped as well.
    canvas->SetLayoutDirty(false);
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    std::vector<RectTransform*> nodes;
    Collect(root, nodes);
    for (int axis = 0; axis < 2; ++axis) {
        // Reverse order reaches children before their parents, so a group reads the fresh totals
        // of the groups nested in it.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if (auto* group = Active<LayoutGroup>((*it)->GetObject())) group->CalculateLayout(axis);
        for (RectTransform* node : nodes) {
            // The fitter goes first because SetLayout shares out the size the fitter has just set.
            if (auto* fitter = Active<ContentSizeFitter>(node->GetObject())) fitter->FitAxis(axis);
            if (auto* group = Active<LayoutGroup>(node->GetObject())) group->SetLayout(axis);
        }
    }
    // Waits until both axes are placed, since placing alters the very sizes the signature hashes;
    // taken earlier, it would report a change after each rebuild.
    for (RectTransform* node : nodes)
        if (auto* group = Active<LayoutGroup>(node->GetObject())) group->RememberSignature();
}

bool LayoutRebuilder::Changed(const RectTransform& root) {
    std::vector<RectTransform*> nodes;
    Collect(root, nodes);
    return std::any_of(nodes.begin(), nodes.end(), [](const RectTransform* node) {
        const auto* group = Active<LayoutGroup>(node->GetObject());
        return group && group->SignatureChanged();
    });
}

void LayoutRebuilder::ApplyLayout(RectTransform& root) {
    ApplyDown(root, root.ParentRect());
}

float LayoutRebuilder::MinSize(const RectTransform& rect, int axis) {
    return SizesOf(rect, axis).min;
}

float LayoutRebuilder::PreferredSize(const RectTransform& rect, int axis) {
    return SizesOf(rect, axis).preferred;
}

float LayoutRebuilder::FlexibleSize(const RectTransform& rect, int axis) {
    return SizesOf(rect, axis).flexible;
}

}  // namespace nest

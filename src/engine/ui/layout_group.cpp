/*
 * Gathers what the concrete layout groups share: picking the children that take part, turning
 * padding and alignment into offsets, and writing a child's place into its anchors. A derived
 * group reports its sizes through SetTotals, then places children with StartOffset and
 * SetChildAlongAxis. Signature hashes that same child list, so a later comparison with the
 * remembered value shows whether the layout is stale.
 */
#include "engine/ui/layout_group.h"

#include <functional>

#include "engine/core/object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace nest {

namespace {
void Mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
void MixFloat(std::size_t& seed, float value) {
    Mix(seed, std::hash<float>()(value));
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveSelf() || child->Destroyed()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        // ignoreLayout counts only while its element is active and enabled; otherwise the child
        // takes part again.
        if (const auto* e = child->GetComponent<LayoutElement>();
            e && e->IsActiveAndEnabled() && e->ignoreLayout)
            continue;
        out.push_back(rect);
    }
    return out;
}

std::size_t LayoutGroup::Signature() const {
    std::size_t seed = 0;
    if (const auto* rect = GetComponent<RectTransform>()) {
        MixFloat(seed, rect->Size().x);
        MixFloat(seed, rect->Size().y);
    }
    for (RectTransform* child : LayoutChildren()) {
        // Pointers are mixed in sibling order, so swapping two children of equal size changes the
        // hash too, barring a collision.
        Mix(seed, std::hash<const void*>()(child));
        MixFloat(seed, child->Size().x);
        MixFloat(seed, child->Size().y);
        if (const auto* e = child->GetComponent<LayoutElement>())
            for (int axis = 0; axis < 2; ++axis) {
                MixFloat(seed, e->Min(axis));
                MixFloat(seed, e->Preferred(axis));
                MixFloat(seed, e->Flexible(axis));
            }
    }
    return seed;
}

void LayoutGroup::MarkLayoutDirty() const {
    LayoutRebuilder::MarkLayoutDirty(*this);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    min_[axis] = min;
    // Keeps preferred at or above min, so code that blends from one to the other has no negative
    // range.
    preferred_[axis] = std::max(preferred, min);
    flexible_[axis] = flexible;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);
    // The enum runs row by row, three to a row: MiddleRight is 5, so x gives 5 % 3 = 2, hence 1.0,
    // and y gives 5 / 3 = 1, hence 0.5.
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float available = GetComponent<RectTransform>()->Size()[axis];
    // Goes negative when the content is too large; centred content then sticks out equally beyond
    // both padded edges.
    const float surplus = available - (required + PaddingAlong(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Children are anchored to the top-left corner so that positions count from there.
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.sizeDelta[axis] = size;
    // Anchored y grows upward, so the distance down from the top is negated: position 10, size 40
    // and pivot 0.5 give -30.
    if (axis == 0)
        child.anchoredPosition.x = position + size * child.pivot.x;
    else
        child.anchoredPosition.y = -position - size * (1.0f - child.pivot.y);
}

}  // namespace nest

#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"

namespace nest {

class RectTransform;

/// Base of the components that place their children. The rebuild asks each group, children
/// first, for its sizes along an axis (0 = x, 1 = y), then, parents first, to place its children.
/// Positions along y are measured down from the top edge.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    /// Works out this group's min, preferred and flexible size along `axis` from its children.
    virtual void CalculateLayout(int axis) = 0;
    /// Places the children along `axis` inside this group's rectangle.
    virtual void SetLayout(int axis) = 0;

    float MinSize(int axis) const { return min_[axis]; }
    float PreferredSize(int axis) const { return preferred_[axis]; }
    float FlexibleSize(int axis) const { return flexible_[axis]; }

    /// The active children that take part (not ignoring layout), in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// Sums what the group depends on besides its settings (children, their sizes, its size), so
    /// that the frame notices a change and rebuilds.
    std::size_t Signature() const;
    void RememberSignature() { signature_ = Signature(); }
    bool SignatureChanged() const { return Signature() != signature_; }

    void MarkLayoutDirty() const;

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

    void SetTotals(int axis, float min, float preferred, float flexible);
    float PaddingAlong(int axis) const;
    /// The fraction of spare room put before the children along `axis`.
    float AlignmentOnAxis(int axis) const;
    /// Where content of `required` units (without padding) starts along `axis`.
    float StartOffset(int axis, float required) const;
    /// Puts `child` at `position` along `axis` (from the left, or down from the top) with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    float min_[2] = {0, 0};
    float preferred_[2] = {0, 0};
    float flexible_[2] = {0, 0};
    std::size_t signature_ = 0;
};

}  // namespace nest

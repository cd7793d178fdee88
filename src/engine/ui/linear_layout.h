#pragma once

#include "engine/ui/layout_group.h"

namespace nest {

/// Puts the children in one row or one column, the base of HorizontalLayout and VerticalLayout.
///
/// With a child size controlled, children get their preferred size, shrunk toward their minimum
/// when room is short and grown by their flexible share when there is room to spare; with force
/// expand every child counts as at least 1 flexible. Otherwise children keep their own size and
/// only move. By default children fill the layout across it (rows take a column's width) and keep
/// their preferred size along it.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = true;
    bool controlChildHeight = true;
    bool childForceExpandWidth;
    bool childForceExpandHeight;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit LinearLayout(int mainAxis)
        : childForceExpandWidth(mainAxis == 1), childForceExpandHeight(mainAxis == 0), mainAxis_(mainAxis) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;

    int mainAxis_;
};

}  // namespace nest

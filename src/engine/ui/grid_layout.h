#pragma once

#include <glm/glm.hpp>

#include "engine/ui/layout_group.h"

namespace nest {

/// Puts the children in a grid of equal cells, filling rows (or columns) from a start corner.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    /// Horizontal fills a row before starting the next.
    Axis startAxis = Axis::Horizontal;
    /// Flexible fits as many columns as the width allows.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

private:
    /// Columns and rows for `count` children in the current rectangle.
    glm::ivec2 CellCounts(int count) const;
};

}  // namespace nest

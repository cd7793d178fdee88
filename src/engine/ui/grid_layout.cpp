/*
 * Sizes and places children in equal cells, in separate passes for width and height.
 * CalculateLayout reports the minimum and preferred extent of an axis, and SetLayout then applies
 * it. The horizontal pass must be finished before the vertical one, because a flexible grid
 * derives its column count from the current width and its row count from that.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace nest {

namespace {
// Rounds up so that a partly filled line counts as a whole one: 7 children in lines of 3 need 3
// lines. No children need none.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}
}  // namespace

void GridLayout::CalculateLayout(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    const int fixed = std::max(constraintCount, 1);
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(count, fixed);
        } else {
            // A flexible grid can shrink to one column but prefers a roughly square shape: 10
            // children ask for 4 columns.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = CeilDiv(count, fixed);
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = fixed;
        } else {
            // Reads the rectangle's width as it is now, so the rows match the columns that will
            // really fit.
            minCells = CeilDiv(count, CellCounts(count).x);
        }
        preferredCells = minCells;
    }
    // Counts a gap with every cell, then takes one back, as gaps lie only between cells: 3 cells
    // of 100 with spacing 10 and padding 20 give 20 + 330 - 10 = 340.
    const auto extent = [&](int cells) {
        return PaddingAlong(axis) + (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) -
               spacing[axis];
    };
    SetTotals(axis, extent(minCells), extent(preferredCells), 0);
}

glm::ivec2 GridLayout::CellCounts(int count) const {
    const glm::vec2 size = GetComponent<RectTransform>()->Size();
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) return {fixed, std::max(CeilDiv(count, fixed), 1)};
    if (constraint == Constraint::FixedRowCount) return {std::max(CeilDiv(count, fixed), 1), fixed};
    const auto fit = [&](int axis) {
        // One spacing is added because the last cell needs no gap after it: a room of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 cells. The small extra keeps rounding
        // error from losing a cell that fits exactly.
        const float room = size[axis] - PaddingAlong(axis) + spacing[axis] + 0.001f;
        return std::max(1, static_cast<int>(std::floor(room / (cellSize[axis] + spacing[axis]))));
    };
    return {fit(0), fit(1)};
}

void GridLayout::SetLayout(int axis) {
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Widths first, so that the children's own layouts see them; places come with the rows.
        for (RectTransform* child : children) {
            child->anchorMin.x = child->anchorMax.x = 0.0f;
            child->sizeDelta.x = cellSize.x;
        }
        return;
    }
    if (count == 0) return;
    const glm::ivec2 cells = CellCounts(count);
    const bool rowsFirst = startAxis == Axis::Horizontal;
    const int perLine = rowsFirst ? cells.x : cells.y;
    // The block that gets aligned is limited to the cells in use: 2 children in a grid 4 wide,
    // filled by rows, make a block 2 by 1, so centring centres the children and not the empty
    // cells.
    glm::ivec2 used;
    if (rowsFirst) {
        used.x = std::clamp(cells.x, 1, count);
        used.y = std::clamp(cells.y, 1, CeilDiv(count, perLine));
    } else {
        used.y = std::clamp(cells.y, 1, count);
        used.x = std::clamp(cells.x, 1, CeilDiv(count, perLine));
    }
    const glm::vec2 required = glm::vec2(used) * cellSize + glm::vec2(used - 1) * spacing;
    const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        glm::ivec2 at =
            rowsFirst ? glm::ivec2(i % perLine, i / perLine) : glm::ivec2(i / perLine, i % perLine);
        // Cells are counted from the upper left, then mirrored within the used block for other
        // corners. With 3 per row, child 5 is at column 2, row 1; starting from the right moves it
        // to column 0.
        if (fromRight) at.x = used.x - 1 - at.x;
        if (fromBottom) at.y = used.y - 1 - at.y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * at.x, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * at.y, cellSize.y);
    }
}

}  // namespace nest

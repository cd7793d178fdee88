#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

/// How one picture is cut into interlocking jigsaw pieces: a grid whose every inner edge is a
/// rounded tab on one side and the matching blank on the other, laid out from a seed so that each
/// puzzle keeps its own cut. Piece n sits in column n % cols and row n / cols, row 0 at the top.
/// Coordinates are the picture's own units, x to the right and y down.
struct PuzzleCut {
    int cols = 0;
    int rows = 0;
    glm::vec2 picture{0, 0};
    glm::vec2 cell{0, 0};
    /// How far any tab may reach past its piece's cell.
    float margin = 0;
    /// Each piece's closed outline, clockwise on screen, shared edges traced through the same points.
    std::vector<std::vector<glm::vec2>> outlines;

    /// Cuts a picture of `picture` units into `size` pieces (6, 12 or 20); empty for other sizes.
    static PuzzleCut Make(int size, std::uint64_t seed, glm::vec2 picture);

    int Count() const { return static_cast<int>(outlines.size()); }
    /// The piece's cell (x0, y0, x1, y1).
    glm::vec4 CellRect(int piece) const;
    /// The cell grown by the margin on every side: the rectangle a piece's picture covers.
    glm::vec4 PieceRect(int piece) const;
    /// The middle of the piece's cell, where the piece lies when it is in place.
    glm::vec2 CellCentre(int piece) const;
};

/// Whether `point` lies inside the closed `outline` (even-odd).
bool InsideOutline(const std::vector<glm::vec2>& outline, glm::vec2 point);

}  // namespace nest

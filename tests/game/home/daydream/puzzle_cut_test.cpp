// The jigsaw cut: pieces that tile the picture exactly, every inner edge a tab against a blank, and
// one cut per puzzle.
#include <gtest/gtest.h>

#include "home/daydream/puzzle_cut.h"

namespace nest {
namespace {

constexpr glm::vec2 kPicture{1200, 900};

/// How many pieces hold `point`.
int Holders(const PuzzleCut& cut, glm::vec2 point) {
    int count = 0;
    for (const auto& outline : cut.outlines) count += InsideOutline(outline, point) ? 1 : 0;
    return count;
}

/// The piece's outline reaches past its cell's edge: x0, y0, x1, y1 sides (left, top, right, bottom).
bool Reaches(const PuzzleCut& cut, int piece, int side) {
    const glm::vec4 cell = cut.CellRect(piece);
    for (glm::vec2 p : cut.outlines[static_cast<std::size_t>(piece)]) {
        if (side == 0 && p.x < cell.x - 1) return true;
        if (side == 1 && p.y < cell.y - 1) return true;
        if (side == 2 && p.x > cell.z + 1) return true;
        if (side == 3 && p.y > cell.w + 1) return true;
    }
    return false;
}

struct SizeCase {
    int size, cols, rows;
};

class PuzzleCutTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PuzzleCutTest, PiecesTileThePictureAndInterlock) {
    const SizeCase c = GetParam();
    const PuzzleCut cut = PuzzleCut::Make(c.size, 42, kPicture);
    ASSERT_EQ(cut.Count(), c.size);
    EXPECT_EQ(cut.cols, c.cols);
    EXPECT_EQ(cut.rows, c.rows);
    // Every point of the picture belongs to exactly one piece: no gaps, no overlaps.
    for (float y = 3.7f; y < kPicture.y; y += 7.3f)
        for (float x = 2.9f; x < kPicture.x; x += 7.1f) ASSERT_EQ(Holders(cut, {x, y}), 1) << x << ", " << y;
    // Across each inner edge exactly one of the two neighbours reaches over, with a tab that stays
    // inside the margin kept for it; the picture's border is straight.
    for (int n = 0; n < cut.Count(); ++n) {
        const int col = n % cut.cols;
        const int row = n / cut.cols;
        if (col + 1 < cut.cols) {
            EXPECT_NE(Reaches(cut, n, 2), Reaches(cut, n + 1, 0)) << n;
        }
        if (row + 1 < cut.rows) {
            EXPECT_NE(Reaches(cut, n, 3), Reaches(cut, n + cut.cols, 1)) << n;
        }
        EXPECT_FALSE(col == 0 && Reaches(cut, n, 0));
        EXPECT_FALSE(row == 0 && Reaches(cut, n, 1));
        const glm::vec4 room = cut.PieceRect(n);
        for (glm::vec2 p : cut.outlines[static_cast<std::size_t>(n)]) {
            EXPECT_GE(p.x, room.x);
            EXPECT_GE(p.y, room.y);
            EXPECT_LE(p.x, room.z);
            EXPECT_LE(p.y, room.w);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PuzzleCutTest,
                         ::testing::Values(SizeCase{6, 3, 2}, SizeCase{12, 4, 3}, SizeCase{20, 5, 4}));

TEST(PuzzleCut, EachPuzzleKeepsItsOwnCut) {
    const PuzzleCut a = PuzzleCut::Make(12, 3, kPicture);
    EXPECT_EQ(a.outlines, PuzzleCut::Make(12, 3, kPicture).outlines);
    EXPECT_NE(a.outlines, PuzzleCut::Make(12, 4, kPicture).outlines);
    EXPECT_EQ(PuzzleCut::Make(9, 3, kPicture).Count(), 0);
}

}  // namespace
}  // namespace nest

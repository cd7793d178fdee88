// The free-tile search walks each square ring clockwise from straight above.
#include <gtest/gtest.h>

#include <vector>

#include "board/grid/tile_search.h"

namespace nest {
namespace {

TEST(TileSearchTest, RingsGoClockwiseFromAbove) {
    const std::vector<glm::ivec2> ring1{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    const std::vector<glm::ivec2> ring2{{0, 2},  {1, 2},  {2, 2},  {2, 1},   {2, 0},   {2, -1},
                                        {2, -2}, {1, -2}, {0, -2}, {-1, -2}, {-2, -2}, {-2, -1},
                                        {-2, 0}, {-2, 1}, {-2, 2}, {-1, 2}};
    EXPECT_EQ(TileSearch::Ring(1), ring1);
    EXPECT_EQ(TileSearch::Ring(2), ring2);
    // Every ring holds each tile at its distance once.
    for (int r = 1; r <= 9; ++r) {
        const std::vector<glm::ivec2> ring = TileSearch::Ring(r);
        EXPECT_EQ(ring.size(), static_cast<std::size_t>(8 * r));
        for (std::size_t i = 0; i < ring.size(); ++i) {
            EXPECT_EQ(std::max(std::abs(ring[i].x), std::abs(ring[i].y)), r);
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(ring[i], ring[j]);
        }
    }
}

}  // namespace
}  // namespace nest

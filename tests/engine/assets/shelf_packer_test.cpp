/*
 * Checks that ShelfPacker keeps rectangles apart by the padding, inside their page, and on the
 * earliest page with room, and that it refuses sizes that cannot fit.
 */
#include "engine/assets/shelf_packer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace nest {
namespace {

struct Placed {
    int page;
    glm::ivec4 rect;  // x0, y0, x1, y1
};

TEST(ShelfPacker, KeepsRectanglesApartAndOnTheirPages) {
    constexpr int kPage = 256, kPadding = 2;
    ShelfPacker packer(kPage, kPadding);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> side(1, 60);
    std::vector<Placed> placed;
    // Sides average about 30, so 400 rectangles cover some 372,000 pixels against 65,536 on a
    // page; several pages are sure to be needed.
    for (int i = 0; i < 400; ++i) {
        const glm::ivec2 size{side(random), side(random)};
        const auto place = packer.Place(size);
        ASSERT_TRUE(place);
        placed.push_back({place->page, {place->position, place->position + size}});
    }
    EXPECT_GT(packer.PageCount(), 1);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const glm::ivec4 a = placed[i].rect;
        EXPECT_GE(a.x, kPadding);
        EXPECT_GE(a.y, kPadding);
        EXPECT_LE(a.z, kPage);
        EXPECT_LE(a.w, kPage);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[j].page != placed[i].page) continue;
            const glm::ivec4 b = placed[j].rect;
            // The padding must separate the pair along at least one axis; with 2, a rectangle
            // ending at 50 allows the next to begin at 52.
            const bool apart = a.z + kPadding <= b.x || b.z + kPadding <= a.x || a.w + kPadding <= b.y ||
                               b.w + kPadding <= a.y;
            EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " are closer than the padding";
        }
    }
}

TEST(ShelfPacker, FillsEarlierPagesFirstAndRefusesWhatCannotFit) {
    ShelfPacker packer(100, 2);
    EXPECT_FALSE(packer.Place({99, 10}));  // with its padding it is wider than a page
    EXPECT_FALSE(packer.Place({0, 10}));
    // 98 plus the padding of 2 is exactly 100, so this fills page 0 and pushes the next rectangle
    // to page 1.
    EXPECT_EQ(packer.Place({98, 98})->page, 0);
    EXPECT_EQ(packer.Place({40, 40})->page, 1);
    EXPECT_EQ(packer.Place({40, 40})->page, 1);  // beside the first on the new page's shelf
    EXPECT_EQ(packer.PageCount(), 2);
}

}  // namespace
}  // namespace nest

/*
 * Checks bitmap scaling on tiny pictures whose blended colours and clear margins can be worked out
 * by hand.
 */
#include "engine/assets/sprite_pixels.h"

#include <gtest/gtest.h>

namespace nest {
namespace {

TEST(ResizeBitmap, AveragesInPremultipliedColourSoEdgesDoNotDarken) {
    Bitmap source(4, 2);
    for (int y = 0; y < 2; ++y) {
        source.Set(0, y, {0, 0, 0, 0});
        source.Set(1, y, {255, 0, 0, 255});
        source.Set(2, y, {0, 0, 255, 255});
        source.Set(3, y, {0, 0, 255, 255});
    }
    const Bitmap half = ResizeBitmap(source, {2, 1});
    // Alpha averages 0 and 255 to 127.5, rounded to 128; weighting colour by alpha keeps the clear
    // pixel's black out.
    EXPECT_EQ(half.At(0, 0), glm::u8vec4(255, 0, 0, 128));  // red, half covered: not dark red
    EXPECT_EQ(half.At(1, 0), glm::u8vec4(0, 0, 255, 255));

    const Bitmap grown = ResizeBitmap(source, {8, 4});
    // The centre of column 2 falls at 2.5 / 2 - 0.5 = 0.75 in the source, so alpha is 0.75 * 255,
    // about 191.
    EXPECT_EQ(grown.At(2, 1), glm::u8vec4(255, 0, 0, 191));  // between clear and red: still red
    EXPECT_EQ(grown.At(7, 3), glm::u8vec4(0, 0, 255, 255));
}

TEST(FitBitmap, KeepsTheShapeAndCentres) {
    Bitmap wide(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) wide.Set(x, y, {255, 255, 255, 255});
    // Scaled to 10 by 5, the picture leaves clear bands above and below.
    const Bitmap square = FitBitmap(wide, {10, 10});
    EXPECT_EQ(square.width, 10);
    EXPECT_EQ(square.At(5, 0).a, 0);
    EXPECT_EQ(square.At(5, 5).a, 255);
    EXPECT_EQ(square.At(5, 9).a, 0);
}

}  // namespace
}  // namespace nest

/*
 * Writes small PNG, JPEG and SVG files and checks that ReadImageSize gives their size, or nullopt
 * when the file is missing, unreadable as a picture or states no usable size.
 */
#include "engine/assets/image_header.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/bitmap.h"

namespace nest {
namespace {

TEST(ReadImageSize, ReadsHeadersOfEachFormat) {
    // The process id keeps test runs at the same time out of each other's files.
    const auto dir =
        std::filesystem::path(::testing::TempDir()) / ("nest-headers-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Bitmap(37, 21).SavePng(dir / "a.png"));
    ASSERT_TRUE(Bitmap(45, 19).SaveJpeg(dir / "b.JPG"));
    struct Case {
        const char* svgAttributes;
        std::optional<glm::ivec2> size;
    };
    // Sizes round to whole pixels (60.5 to 61), and units convert at 96 pixels an inch, so 72pt is
    // 96. A lone height takes its width from the viewBox: 80 * 50 / 40 = 100. Percentages without
    // a viewBox give no size.
    const Case cases[] = {
        {R"(width="120" height="60")", glm::ivec2(120, 60)},
        {R"(width='120px' height='60.5px' stroke-width="3")", glm::ivec2(120, 61)},
        {R"(width="1in" height="72pt")", glm::ivec2(96, 96)},
        {R"(viewBox="0 0 50 40")", glm::ivec2(50, 40)},
        {R"(height="80" viewBox="0,0,50,40")", glm::ivec2(100, 80)},
        {R"(width="100%" height="100%")", std::nullopt},
        {R"(id="nothing")", std::nullopt},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "c.svg")
            << "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"\n " << c.svgAttributes
            << "><rect/></svg>";
        EXPECT_EQ(ReadImageSize(dir / "c.svg"), c.size) << c.svgAttributes;
    }
    EXPECT_EQ(ReadImageSize(dir / "a.png"), glm::ivec2(37, 21));
    EXPECT_EQ(ReadImageSize(dir / "b.JPG"), glm::ivec2(45, 19));
    std::ofstream(dir / "d.png") << "not a picture";
    EXPECT_EQ(ReadImageSize(dir / "d.png"), std::nullopt);
    EXPECT_EQ(ReadImageSize(dir / "missing.svg"), std::nullopt);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nest

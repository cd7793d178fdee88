/*
 * Checks the cache that draws glyphs into shared texture pages. A requested pixel size is first
 * mapped to one of a few base sizes; a glyph is then looked up by face, character, base size,
 * weight and outline, and rasterised through the font library only on the first request. The
 * library's raster count shows whether the cache was hit, and the page pixels are compared with a
 * direct raster.
 */
#include "engine/ui/glyph_atlas.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text_utf8.h"

namespace nest {
namespace {

TEST(GlyphAtlas, PicksTheNearestLargerBaseSize) {
    // 32.5 already moves up to 64, so glyphs are shrunk rather than enlarged, until the largest
    // base caps the choice: 400 still gives 128.
    const std::pair<float, int> cases[] = {{1, 32},  {15, 32},  {32, 32},   {32.5f, 64},
                                           {64, 64}, {65, 128}, {128, 128}, {400, 128}};
    for (auto [pixels, base] : cases) EXPECT_EQ(GlyphAtlas::BaseSizeFor(pixels), base) << pixels;
}

TEST(GlyphAtlas, DrawsEachGlyphOncePerSizeOutlineAndWeight) {
    FontLibrary fonts;
    GlyphAtlas atlas(fonts);
    int face = fonts.PrimaryFace("");
    // This reference is read again after three more glyphs are added, so entries must not move
    // when the cache grows.
    const AtlasGlyph& a = atlas.Glyph(face, U'A', 64, false, 0);
    EXPECT_EQ(&atlas.Glyph(face, U'A', 64, false, 0), &a);
    EXPECT_EQ(fonts.RasterisedCount(), 1);
    atlas.Glyph(face, U'A', 32, false, 0);
    atlas.Glyph(face, U'A', 64, false, 3);
    atlas.Glyph(face, U'A', 64, true, 0);
    EXPECT_EQ(fonts.RasterisedCount(), 4);
    EXPECT_EQ(atlas.GlyphCount(), 4u);

    ASSERT_TRUE(a.page);
    EXPECT_TRUE(a.page->Dirty());
    EXPECT_EQ(a.pixelsPerEm, 64.0f);
    EXPECT_FALSE(a.color);
    EXPECT_EQ(a.size.y, (a.uv.w - a.uv.y) * static_cast<float>(a.page->Height()));
    // A glyph without ink has no page, so callers must test the page before using it.
    EXPECT_FALSE(atlas.Glyph(face, U' ', 64, false, 0).page);
}

TEST(GlyphAtlas, PacksWithoutOverlapAndGrowsByPages) {
    FontLibrary fonts;
    GlyphAtlas atlas(fonts, 256);
    int face = fonts.PrimaryFace("");
    std::map<const Texture*, std::vector<glm::ivec4>> placed;
    // No letter may repeat: the cache would return the same rectangle twice and the overlap check
    // would fail. These 48 letters in three sizes make 144 glyphs, too many for one small page.
    const std::u32string letters = DecodeUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZáéíóúñüöäß¿¡abcdefghij");
    for (char32_t c : letters) {
        for (int base : GlyphAtlas::kBaseSizes) {
            const AtlasGlyph& g = atlas.Glyph(face, c, base, false, 0);
            ASSERT_TRUE(g.page);
            // Turns uv fractions back into whole page pixels; rounding removes the float error.
            glm::ivec4 rect = glm::ivec4(glm::round(g.uv * 256.0f));
            EXPECT_GE(rect.x, 0);
            EXPECT_GE(rect.y, 0);
            EXPECT_LE(rect.z, 256);
            EXPECT_LE(rect.w, 256);
            for (const glm::ivec4& other : placed[g.page.get()]) {
                // Right and bottom edges are exclusive, so rectangles that merely touch count as
                // apart.
                bool apart = rect.z <= other.x || other.z <= rect.x || rect.w <= other.y || other.w <= rect.y;
                ASSERT_TRUE(apart) << "glyph overlaps another on its page";
            }
            placed[g.page.get()].push_back(rect);
        }
    }
    EXPECT_GT(atlas.Pages().size(), 2u);
    EXPECT_EQ(placed.size(), atlas.Pages().size());

    // The pixels on the page are the glyph's own, with a clear margin around them.
    RasterGlyph raster = fonts.Rasterise(face, U'Q', 128, false, 0);
    const AtlasGlyph& q = atlas.Glyph(face, U'Q', 128, false, 0);
    // One clear pixel on each side adds 2 to the size and moves the offset back by 1.
    EXPECT_EQ(q.size, glm::vec2(raster.bitmap.width, raster.bitmap.height) + 2.0f);
    EXPECT_EQ(q.offset, glm::vec2(raster.offset) - 1.0f);
    glm::ivec2 at = glm::ivec2(glm::round(glm::vec2(q.uv.x, q.uv.y) * 256.0f));
    const auto& pixels = q.page->Pixels();
    // Four bytes per pixel in rows of 256, with alpha as the fourth byte.
    auto alpha = [&](int x, int y) { return pixels[((at.y + y) * 256 + at.x + x) * 4 + 3]; };
    for (int y = 0; y < static_cast<int>(q.size.y); ++y)
        for (int x = 0; x < static_cast<int>(q.size.x); ++x) {
            bool margin = x == 0 || y == 0 || x == q.size.x - 1 || y == q.size.y - 1;
            ASSERT_EQ(alpha(x, y), margin ? 0 : raster.bitmap.At(x - 1, y - 1).a);
        }
}

}  // namespace
}  // namespace nest

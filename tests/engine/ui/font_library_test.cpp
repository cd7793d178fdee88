/*
 * Checks how characters are matched to font faces, how they are measured and how they are turned
 * into bitmaps. A family name and a character give a face index, and that index then feeds the
 * metrics, advance and raster calls. Each test gets a fresh library, so counts of rasterised
 * glyphs start at zero. The tests read real font files, so the results depend on the fonts
 * installed.
 */
#include "engine/ui/font_library.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/text_utf8.h"

namespace nest {
namespace {

class FontLibraryTest : public ::testing::Test {
protected:
    FontLibrary fonts;
    // Must stay below fonts: members are initialised in the order they are declared, and this one
    // calls into the library.
    int quicksand = fonts.PrimaryFace(FontLibrary::kDefaultFamily);
};

TEST_F(FontLibraryTest, GameFaceDrawsTheLettersOfEveryLanguage) {
    for (char32_t c : DecodeUtf8("áéíóúñüöäßÁÉÍÓÚÑÜÖÄ¿¡…€«»")) {
        // An empty family name means the default family, so the answer must be its primary face
        // and not a fallback.
        EXPECT_EQ(fonts.FaceFor("", c), quicksand) << EncodeUtf8(std::u32string(1, c));
        EXPECT_GT(fonts.Advance(quicksand, c, false), 0.1f);
    }
}

TEST_F(FontLibraryTest, FallsBackToMplusAndThenToColourEmoji) {
    int kana = fonts.FaceFor("", U'あ');
    int gem = fonts.FaceFor("", U'💎');
    // A face index of -1 means that no face has the character, so both are checked before they are
    // used as indices.
    ASSERT_GE(kana, 0);
    ASSERT_GE(gem, 0);
    EXPECT_NE(kana, quicksand);
    EXPECT_FALSE(fonts.IsColorFace(kana));
    EXPECT_TRUE(fonts.IsColorFace(gem));
    EXPECT_EQ(fonts.FaceFor("", U'\U000F0000'), -1);  // private use: nobody has it
}

TEST_F(FontLibraryTest, MetricsAreInEms) {
    const FaceMetrics& metrics = fonts.Metrics(quicksand);
    EXPECT_NEAR(metrics.ascent, 1.0f, 0.05f);
    // Descent is a positive distance below the baseline, not a negative height.
    EXPECT_NEAR(metrics.descent, 0.25f, 0.05f);
    EXPECT_GT(fonts.Advance(quicksand, U'W', false), 2.0f * fonts.Advance(quicksand, U'i', false));
    // Bold widens the outline on both sides, hence twice the constant.
    EXPECT_FLOAT_EQ(fonts.Advance(quicksand, U'a', true),
                    fonts.Advance(quicksand, U'a', false) + 2.0f * FontLibrary::kBoldEmbolden);
}

TEST_F(FontLibraryTest, FamiliesByNameFallBackToTheDefault) {
    fonts.AddFamily("Mplus", {"/usr/share/fonts/opentype/mplus/Mplus1-Black.otf"});
    EXPECT_TRUE(fonts.HasFamily("Mplus"));
    EXPECT_FALSE(fonts.HasFamily("Nope"));
    int mplus = fonts.PrimaryFace("Mplus");
    EXPECT_NE(mplus, quicksand);
    EXPECT_EQ(fonts.FaceFor("Mplus", U'A'), mplus);
    // The family was given a single file without emoji in colour, so the shared fallbacks apply to
    // added families too.
    EXPECT_TRUE(fonts.IsColorFace(fonts.FaceFor("Mplus", U'💎')));
    EXPECT_EQ(fonts.FaceFor("Nope", U'A'), quicksand);

    // Adding a family does not open its files; a bad path shows up only at the first lookup, which
    // throws.
    fonts.AddFamily("Broken", {"/nonexistent/font.ttf"});
    EXPECT_THROW(fonts.FaceFor("Broken", U'A'), std::runtime_error);
}

/// Ink bounds of a raster, for comparing where two images of one glyph lie.
struct Ink {
    glm::ivec2 min;
    // One past the last pixel, as it is min plus the bitmap's size.
    glm::ivec2 max;
};

Ink InkOf(const RasterGlyph& g) {
    glm::ivec2 min(g.offset);
    return {min, min + glm::ivec2(g.bitmap.width, g.bitmap.height)};
}

TEST_F(FontLibraryTest, OutlinesAndBoldGrowEvenlyAroundTheGlyph) {
    const int outline = 4;
    for (char32_t c : DecodeUtf8("Ajf¿ñW.")) {
        SCOPED_TRACE(EncodeUtf8(std::u32string(1, c)));
        RasterGlyph plain = fonts.Rasterise(quicksand, c, 64, false, 0);
        RasterGlyph outlined = fonts.Rasterise(quicksand, c, 64, false, outline);
        RasterGlyph bold = fonts.Rasterise(quicksand, c, 64, true, 0);
        ASSERT_FALSE(plain.bitmap.Empty());
        Ink p = InkOf(plain), o = InkOf(outlined), b = InkOf(bold);
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(p.min[axis] - o.min[axis], outline, 1);
            EXPECT_NEAR(o.max[axis] - p.max[axis], outline, 1);
            // Bold starts further left and higher, so plain minus bold is positive, as for the
            // outline above.
            EXPECT_NEAR(p.min[axis] - b.min[axis], 2, 1);  // 1/32 em at 64 px
            EXPECT_NEAR(b.max[axis] - p.max[axis], 2, 1);
        }
        // The outlined copy is solid under the glyph, not just a ring around it.
        glm::ivec2 shift = p.min - o.min;
        // Pixel (0, 0) of the plain glyph lies near (4, 4) in the outlined bitmap; the shift lines
        // the two up on the shared origin.
        for (int y = 0; y < plain.bitmap.height; ++y)
            for (int x = 0; x < plain.bitmap.width; ++x)
                ASSERT_GE(outlined.bitmap.At(x + shift.x, y + shift.y).a, plain.bitmap.At(x, y).a);
    }
    EXPECT_TRUE(fonts.Rasterise(quicksand, U' ', 64, false, 0).bitmap.Empty());
    // Seven characters in three variants, plus the space, which counts although its bitmap is
    // empty.
    EXPECT_EQ(fonts.RasterisedCount(), 7 * 3 + 1);
}

TEST_F(FontLibraryTest, ColourEmojiAreAveragedDownAndNeverOutlined) {
    int emoji = fonts.FaceFor("", U'💎');
    RasterGlyph full = fonts.Rasterise(emoji, U'💎', 128, true, 6);
    EXPECT_TRUE(full.color);
    EXPECT_EQ(full.pixelsPerEm, 109);  // its one size: never blown up
    EXPECT_GT(full.bitmap.height, 90);
    EXPECT_LE(full.bitmap.height, 128);
    bool coloured = false;
    for (int y = 0; y < full.bitmap.height; ++y)
        for (int x = 0; x < full.bitmap.width; ++x) {
            glm::u8vec4 p = full.bitmap.At(x, y);
            // A grey glyph has equal channels, so one nearly opaque pixel with unequal ones proves
            // real colour.
            coloured |= p.a > 200 && (p.r != p.g || p.g != p.b);
        }
    EXPECT_TRUE(coloured);

    RasterGlyph small = fonts.Rasterise(emoji, U'💎', 32, false, 0);
    EXPECT_EQ(small.pixelsPerEm, 32);
    float scale = 32.0f / 109.0f;
    // The full image was requested with an outline of 6 and this one with none. Were the outline
    // drawn, its 12 extra pixels would scale to about 3.5 and miss the tolerance of 1.
    EXPECT_NEAR(small.bitmap.width, full.bitmap.width * scale, 1.0f);
    EXPECT_NEAR(small.offset.x, full.offset.x * scale, 0.5f);
    EXPECT_NEAR(small.offset.y, full.offset.y * scale, 0.5f);
}

}  // namespace
}  // namespace nest

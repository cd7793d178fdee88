/*
 * Checks that hex code sequences turn into UTF-8 text, and that the font draws such text as a
 * coloured square or gives an empty bitmap and a warning.
 */
#include "engine/assets/emoji_font.h"

#include <gtest/gtest.h>

namespace nest {
namespace {

TEST(EmojiFromCodes, ReadsHexSequencesOnly) {
    EXPECT_EQ(EmojiFromCodes("1F37C"), "\xF0\x9F\x8D\xBC");
    EXPECT_EQ(EmojiFromCodes("2764-FE0F"), "\xE2\x9D\xA4\xEF\xB8\x8F");
    EXPECT_EQ(EmojiFromCodes("1f469_200d_1f373"), EmojiFromCodes("1F469-200D-1F373"));
    EXPECT_EQ(EmojiFromCodes("41"), "A");
    // Covers empty input, stray or doubled separators, non-hex text, too many digits, a surrogate,
    // and 110000, one past the last code point 10FFFF.
    for (const char* bad : {"", "1F37C-", "-1F37C", "XYZ", "1F37C--200D", "1234567", "D800", "110000", "🍼"})
        EXPECT_EQ(EmojiFromCodes(bad), std::nullopt) << bad;
}

TEST(EmojiFont, DrawsSquareColourGlyphsAndWarnsForMissingOnes) {
    EmojiFont font;
    const Bitmap bottle = font.Draw("\xF0\x9F\x8D\xBC");
    // Without the font there is nothing to judge, so the test is skipped, not failed.
    if (bottle.Empty()) GTEST_SKIP() << "the colour emoji font is not installed";
    EXPECT_EQ(bottle.width, EmojiFont::kPixels);
    EXPECT_EQ(bottle.height, EmojiFont::kPixels);
    const glm::u8vec4 middle = bottle.At(64, 64);
    EXPECT_GT(middle.a, 200);
    EXPECT_FALSE(middle.r == middle.g && middle.g == middle.b) << "drawn without colour";
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(font.Draw("\xEE\x80\x80").Empty());  // a private-use code point
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("emoji"), std::string::npos);
}

}  // namespace
}  // namespace nest

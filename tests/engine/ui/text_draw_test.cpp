#include "engine/ui/text_draw.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace nest {
namespace {

class TextDrawTest : public ::testing::Test {
protected:
    DrawList Draw(const TextLayout& layout, TextPaint paint, float pixelsPerUnit = 2.0f) {
        DrawList list;
        TextFrame frame{{10, 20}, {pixelsPerUnit, 0}, {0, pixelsPerUnit}};
        DrawTextLayout(layout, fonts, frame, paint, list);
        return list;
    }
    static glm::vec2 Center(const DrawQuad& q) { return (q.corners[0] + q.corners[2]) * 0.5f; }
    static glm::vec2 Size(const DrawQuad& q) { return q.corners[2] - q.corners[0]; }

    FontLibrary fonts;
    TextLayout layout{fonts, RichText::Parse("Hi <color=#FF0000>red</color> 💎"), {.fontSize = 40}};
};

TEST_F(TextDrawTest, OutlinesGoFirstAndEverythingSharesOnePage) {
    TextPaint paint{.color = {0.2f, 0.3f, 0.4f, 0.5f}, .outlineColor = {0, 0.5f, 0, 1}, .outlineWidth = 3};
    paint.tint = {0.5f, 1, 1};
    DrawList list = Draw(layout, paint);
    const auto& quads = list.Quads();
    ASSERT_EQ(quads.size(), 5u + 6u);  // outlines of H, i, r, e, d; then those and the emoji
    for (const DrawQuad& q : quads) EXPECT_EQ(q.texture, quads[0].texture);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(quads[i].style.color, glm::vec4(0, 0.5f, 0, 0.5f));
    EXPECT_EQ(quads[5].style.color, glm::vec4(0.1f, 0.3f, 0.4f, 0.5f));  // H: the text colour, tinted
    EXPECT_EQ(quads[7].style.color, glm::vec4(0.5f, 0, 0, 0.5f));        // r: the tag's colour
    EXPECT_EQ(quads[10].style.color, glm::vec4(0.5f, 1, 1, 0.5f));       // the emoji keeps its own

    // Each outline grows its glyph evenly: 3 units, at 2 pixels a unit, on every side.
    for (int i = 0; i < 5; ++i) {
        const DrawQuad &outline = quads[i], &fill = quads[i + 5];
        EXPECT_NEAR(glm::distance(Center(outline), Center(fill)), 0.0f, 1.0f);
        EXPECT_NEAR(Size(outline).x - Size(fill).x, 12.0f, 2.0f);
        EXPECT_NEAR(Size(outline).y - Size(fill).y, 12.0f, 2.0f);
    }
    // Glyph quads sit on the layout's pen positions.
    const TextItem& h = layout.Items()[0];
    glm::vec2 pen = glm::vec2(10, 20) + 2.0f * h.origin;
    EXPECT_LT(quads[5].corners[0].y, pen.y);
    EXPECT_GT(quads[5].corners[2].y, pen.y - 2.0f);
    EXPECT_NEAR(quads[5].corners[0].x, pen.x, 8.0f);
}

TEST_F(TextDrawTest, TheTypewriterHidesLaterCharacters) {
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {1, 1}, {3, 2}, {5, 4}, {7, 5}, {8, 6}, {-1, 6}};
    for (auto [visible, quads] : cases)
        EXPECT_EQ(Draw(layout, {.maxVisibleCharacters = visible}).Size(), quads) << visible;
}

TEST_F(TextDrawTest, EveryBaseSizeGivesTheSameShape) {
    TextLayout big{fonts, RichText::Parse("g"), {.fontSize = 100}};
    glm::vec2 reference{0, 0};
    for (float pixelsPerUnit : {0.3f, 0.6f, 1.2f, 2.0f}) {
        DrawList list = Draw(big, {}, pixelsPerUnit);
        ASSERT_EQ(list.Size(), 1u);
        // The ink, without the clear margin, in units: antialiasing may widen it by a pixel of the
        // smallest base size on each side.
        float unitsPerBasePixel = 100.0f / static_cast<float>(GlyphAtlas::BaseSizeFor(100 * pixelsPerUnit));
        glm::vec2 units =
            Size(list.Quads()[0]) / pixelsPerUnit - 2.0f * GlyphAtlas::kMargin * unitsPerBasePixel;
        if (reference.x == 0) reference = units;
        EXPECT_NEAR(units.x, reference.x, 2 * 100.0f / 32.0f);
        EXPECT_NEAR(units.y, reference.y, 2 * 100.0f / 32.0f);
    }
    EXPECT_EQ(fonts.Atlas().GlyphCount(), 3u);  // 30, 60, 120 and 200 pixels: three base sizes
}

}  // namespace
}  // namespace nest

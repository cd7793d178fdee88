/*
 * Runs the text component inside a headless app, on a canvas whose units are half a pixel. The
 * tests set its fields, step frames where the canvas or a fitter has to catch up, and then read
 * the layout or collect the canvas's quads. Several change a field and read the result at once, so
 * the component must answer from its current values, not from those of the last frame.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_drawing.h"
#include "engine/ui/content_size_fitter.h"
#include "ui_fixture.h"

namespace nest {
namespace {

class TextTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = &MakeCanvas();
    }
    Text& MakeText(const std::string& source, glm::vec2 size, glm::vec2 offset = {0, 0}) {
        Text& text = MakeRect(canvas_->GetObject(), "label", size, offset).GetObject().AddComponent<Text>();
        text.text = source;
        return text;
    }
    // Starts from an empty list each time, so the counts of two calls can be compared.
    DrawList Collect() {
        DrawList list;
        CollectCanvases(GetApp(), list);
        return list;
    }

    Canvas* canvas_ = nullptr;
};

TEST_F(TextTest, DrawsInsideItsRectangleOnTheScreen) {
    Text& text = MakeText("¡Hola <b>mundo</b>!", {600, 200}, {100, -300});
    text.outlineWidth = 6;
    text.fontSize = 60;
    Frames(1);
    DrawList list = Collect();
    // The text has 12 characters, but the space draws nothing, which leaves 11 glyphs of two quads
    // each.
    ASSERT_EQ(list.Size(), 2u * 11u);  // every glyph outlined, then drawn
    // Canvas y points up and pixel y down, so the top edge adds half the height: (340, 970)
    // becomes pixel (170, 685).
    const glm::vec2 topLeft = Px({540 + 100 - 300, 1170 - 300 + 100}),
                    bottomRight = Px({540 + 100 + 300, 1170 - 300 - 100});
    for (const DrawQuad& quad : list.Quads())
        for (const glm::vec2& corner : quad.corners) {
            EXPECT_GE(corner.x, topLeft.x);
            EXPECT_GE(corner.y, topLeft.y);
            EXPECT_LE(corner.x, bottomRight.x);
            EXPECT_LE(corner.y, bottomRight.y);
        }
    text.maxVisibleCharacters = 3;
    EXPECT_EQ(Collect().Size(), 2u * 3u);
    EXPECT_EQ(text.CharacterCount(), 12);
    EXPECT_EQ(text.Label(), "¡Hola mundo!");
}

TEST_F(TextTest, AutoSizeFollowsTheRectangle) {
    Text& text = MakeText("Collect three flowers", {200, 60});
    text.autoSize = true;
    text.minSize = 30;
    text.maxSize = 90;
    EXPECT_TRUE(text.Overflows());
    EXPECT_EQ(text.Layout().FontSize(), 30);
    // No frame runs after the resize, yet the next layout must already use the new rectangle.
    text.Rect().SetSize({900, 300});
    EXPECT_FALSE(text.Overflows());
    EXPECT_GT(text.Layout().FontSize(), 60);
}

TEST_F(TextTest, PreferredSizeGrowsTallerAsItNarrows) {
    Text& text = MakeText("Renovate the kitchen so that Mia can move in", {100, 100});
    glm::vec2 preferred = text.PreferredSize();
    EXPECT_EQ(text.PreferredHeight(preferred.x), preferred.y);
    // A third of the width needs at least three lines, and 2.5 leaves a margin.
    EXPECT_GT(text.PreferredHeight(preferred.x / 3), 2.5f * preferred.y);
    text.wrap = false;
    EXPECT_EQ(text.PreferredHeight(preferred.x / 3), preferred.y);

    // A fitter around it follows a new text in the same frame.
    auto& fitter = text.GetObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    text.text = "Hi";
    Frames(1);
    EXPECT_NEAR(text.Rect().Size().x, text.PreferredSize().x, 0.01f);
    text.text = "Hello there";
    Frames(1);
    EXPECT_NEAR(text.Rect().Size().x, text.PreferredSize().x, 0.01f);
}

TEST_F(TextTest, InlineSpritesComeFromTheAssets) {
    Text& text = MakeText("50 <sprite=emoji:1F48E>", {600, 200});
    Frames(1);
    const TextItem& gem = text.Layout().Items().back();
    ASSERT_NE(gem.sprite, nullptr);
    DrawList list = Collect();
    // Two digits and the gem make three quads, as the space draws none, so the gem is the last.
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.Quads()[2].texture, gem.sprite->texture);
    EXPECT_NE(list.Quads()[0].texture, gem.sprite->texture);
}

}  // namespace
}  // namespace nest

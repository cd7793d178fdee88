/*
 * Checks the text layout by its numbers: the tests parse rich text, lay it out with chosen
 * settings and look at the resulting lines and items. Expected widths and heights are measured
 * with the same font library that the layout uses, so they follow the font instead of being fixed
 * numbers. The fixture is built anew for each test, so a sprite lookup or font family set up in
 * one does not reach the next. The settings vary the box, wrapping, alignment, size search,
 * outline and ellipsis.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_utf8.h"

namespace nest {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout Lay(std::string_view source, TextLayoutSettings settings = {}) {
        return TextLayout(fonts, RichText::Parse(source), settings);
    }
    /// Width of unkerned text in the default face (Quicksand has no kerning table).
    float Width(std::string_view text, float size) {
        // Advances are in ems, so one sum serves any size: 1.5 ems at size 40 are 60 units.
        // Decoding first counts é as one character, not as its two bytes.
        float ems = 0;
        for (char32_t c : DecodeUtf8(text)) ems += fonts.Advance(face, c, false);
        return ems * size;
    }
    std::vector<std::string> LineTexts(const TextLayout& layout) {
        std::vector<std::string> out;
        for (int i = 0; i < static_cast<int>(layout.Lines().size()); ++i) out.push_back(layout.LineText(i));
        return out;
    }

    // Members are initialised in the order they are declared, and the two below read the fonts, so
    // this one must stay first.
    FontLibrary fonts;
    int face = fonts.PrimaryFace("");
    // Descent counts as a positive distance below the baseline, so the sum is the full line height
    // at size 1.
    float lineEms = fonts.Metrics(face).ascent + fonts.Metrics(face).descent;
};

TEST_F(TextLayoutTest, PlacesASingleLineByAdvances) {
    TextLayout layout = Lay("Hola, ¿qué tal?", {.fontSize = 50});
    ASSERT_EQ(layout.Lines().size(), 1u);
    const TextLine& line = layout.Lines()[0];
    EXPECT_NEAR(line.width, Width("Hola, ¿qué tal?", 50), 0.01f);
    EXPECT_NEAR(line.height, lineEms * 50, 0.01f);
    EXPECT_NEAR(line.baseline, fonts.Metrics(face).ascent * 50, 0.01f);
    EXPECT_EQ(layout.ContentSize(), glm::vec2(line.width, line.height));
    EXPECT_EQ(layout.MissingGlyphs(), 0);
    const auto& items = layout.Items();
    // One item per character, spaces included. The text has 15 characters but 17 bytes, since ¿
    // and é take two bytes each.
    ASSERT_EQ(items.size(), 15u);
    EXPECT_EQ(items[0].origin, glm::vec2(0, line.baseline));
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_NEAR(items[i].origin.x, items[i - 1].origin.x + items[i - 1].advance, 0.001f);
    EXPECT_TRUE(items[4].blank == false && items[5].blank);  // "," then " "
}

TEST_F(TextLayoutTest, WrapsAtSpacesHyphensAndInsideLongWords) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;  // the box is just wider than the widest of them, at size 40
    };
    // A run of spaces at a wrap belongs to neither line, while a hyphen stays at the end of the
    // upper one. A blank line is kept, br acts as a newline, and a newline at the very end leaves
    // an empty last line.
    const std::vector<Case> cases = {
        {"Hello brave new world", {"Hello brave", "new world"}},
        {"Hello   brave", {"Hello", "brave"}},
        {"E-Mail-Adresse prüfen", {"E-Mail-", "Adresse", "prüfen"}},
        {"ab\n\ncd", {"ab", "", "cd"}},
        {"x<br>y\n", {"x", "y", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float box = 0;
        // The extra unit absorbs rounding, so the widest line surely fits but has no room for
        // another word.
        for (const std::string& line : c.lines) box = std::max(box, Width(line, 40) + 1.0f);
        // A box height of 0 sets no limit: the lines below run past it and still do not count as
        // overflow.
        TextLayout layout = Lay(c.text, {.fontSize = 40, .box = {box, 0}});
        EXPECT_EQ(LineTexts(layout), c.lines);
        EXPECT_FALSE(layout.BrokeWord());
        EXPECT_FALSE(layout.Overflows());
    }

    // A word wider than the box is broken where it reaches the edge.
    float box = Width("Renovier", 40) + 1.0f;
    TextLayout broken = Lay("Renovierungsarbeiten", {.fontSize = 40, .box = {box, 0}});
    EXPECT_TRUE(broken.BrokeWord());
    EXPECT_FALSE(broken.Overflows());
    std::vector<std::string> lines = LineTexts(broken);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Renovier");
    // The pieces join up to the whole word, so a break inside a word neither adds a hyphen nor
    // drops a letter.
    EXPECT_EQ(lines[0] + lines[1] + lines[2], "Renovierungsarbeiten");
    // The second line was filled as far as it goes: with the next letter it would pass the edge.
    // Taking one byte as a letter works because the word is plain ASCII.
    EXPECT_GT(Width(lines[1] + lines[2].substr(0, 1), 40), box);
    for (const TextLine& line : broken.Lines()) EXPECT_LE(line.width, box);

    // An empty line is as tall as any other, so paragraphs keep their rhythm.
    TextLayout paragraphs = Lay("ab\n\ncd", {.fontSize = 40, .lineSpacing = 1.5f});
    ASSERT_EQ(paragraphs.Lines().size(), 3u);
    // Spacing moves the tops of the lines but adds nothing below the last one: tops at 0, 1.5 and
    // 3 line heights, plus one line, make a content height of 4.
    EXPECT_NEAR(paragraphs.Lines()[1].top, lineEms * 40 * 1.5f, 0.01f);
    EXPECT_NEAR(paragraphs.Lines()[2].top, lineEms * 40 * 3.0f, 0.01f);
    EXPECT_NEAR(paragraphs.ContentSize().y, lineEms * 40 * 4.0f, 0.01f);

    // Without wrapping the box still counts for the overflow check, though it no longer breaks the
    // line.
    TextLayout unwrapped = Lay("Hello brave new world", {.fontSize = 40, .box = {100, 0}, .wrap = false});
    EXPECT_EQ(unwrapped.Lines().size(), 1u);
    EXPECT_TRUE(unwrapped.Overflows());
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    const glm::vec2 box{600, 400};
    float wide = Width("Hello brave", 40), narrow = Width("new", 40), height = 2 * lineEms * 40;
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float left0, left1, top;
    };
    // Each line is aligned by its own width, but the block moves vertically as a whole. If the
    // wide line were 200 units, centring would start it at (600 - 200) / 2 = 200.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, (600 - wide) / 2, (600 - narrow) / 2,
         (400 - height) / 2},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 600 - wide, 600 - narrow, 400 - height},
    };
    for (const Case& c : cases) {
        TextLayout layout =
            Lay("Hello brave\nnew",
                {.fontSize = 40, .box = box, .horizontal = c.horizontal, .vertical = c.vertical});
        ASSERT_EQ(layout.Lines().size(), 2u);
        EXPECT_NEAR(layout.Lines()[0].left, c.left0, 0.01f);
        EXPECT_NEAR(layout.Lines()[1].left, c.left1, 0.01f);
        EXPECT_NEAR(layout.Lines()[0].top, c.top, 0.01f);
        EXPECT_NEAR(layout.Items()[0].origin.x, c.left0, 0.01f);
    }
    // The outline keeps its room inside the box.
    TextLayout outlined = Lay("Hi", {.fontSize = 40, .box = {200, 100}, .outlineWidth = 6});
    EXPECT_NEAR(outlined.Items()[0].origin.x, 6, 0.01f);
    EXPECT_NEAR(outlined.Lines()[0].top, 6, 0.01f);
    // The content size counts the outline on both sides, 6 + 6 = 12, while the first letter moves
    // by one side only.
    EXPECT_NEAR(outlined.ContentSize().x, Width("Hi", 40) + 12, 0.01f);
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestWholeSizeThatFits) {
    struct Case {
        const char* text;
        glm::vec2 box;
        bool wrap;
    };
    const Case cases[] = {
        {"Play", {300, 200}, true},
        {"Collect 3 flowers to finish the garden", {500, 200}, true},
        {"Größenänderung", {250, 300}, true},  // shrinks rather than break the word
        {"¡Felicidades! Has terminado la cocina.", {700, 90}, false},
        {"<size=150%>Big</size> and small", {400, 200}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayoutSettings settings{
            .box = c.box, .wrap = c.wrap, .autoSize = true, .minSize = 20, .maxSize = 150};
        TextLayout layout = Lay(c.text, settings);
        float size = layout.FontSize();
        EXPECT_EQ(size, std::floor(size));
        // The size must lie strictly between the limits. At a limit the search might have been
        // stopped by it, and trying one size more below would prove nothing.
        EXPECT_GT(size, 20);
        EXPECT_LT(size, 150);
        EXPECT_FALSE(layout.Overflows());
        EXPECT_FALSE(layout.BrokeWord());

        TextLayoutSettings fixed = settings;
        fixed.autoSize = false;
        fixed.fontSize = size;
        // Laying out again at the found size without the search must give the same result, so the
        // search leaves no trace in it.
        TextLayout same = Lay(c.text, fixed);
        EXPECT_EQ(same.ContentSize(), layout.ContentSize());
        fixed.fontSize = size + 1;
        TextLayout bigger = Lay(c.text, fixed);
        // One size more must fail in either way: a narrow box may hold the text only by breaking a
        // word, which the search refuses as well.
        EXPECT_TRUE(bigger.Overflows() || bigger.BrokeWord());
    }

    // Whole sizes are kept inside fractional limits: a maximum of 72.5 gives 72, and a minimum of
    // 30.2 gives 31. Text that does not fit even at the smallest size keeps that size and reports
    // the overflow.
    TextLayoutSettings roomy{.box = {1000, 1000}, .autoSize = true, .minSize = 30, .maxSize = 72.5f};
    EXPECT_EQ(Lay("OK", roomy).FontSize(), 72);
    TextLayoutSettings cramped{.box = {120, 40}, .autoSize = true, .minSize = 30.2f, .maxSize = 60};
    TextLayout tooLong = Lay("This will never fit in here", cramped);
    EXPECT_EQ(tooLong.FontSize(), 31);
    EXPECT_TRUE(tooLong.Overflows());
}

TEST_F(TextLayoutTest, EllipsisEndsTheLastLineThatFits) {
    float box = Width("Hello brave…", 40) + 1;
    TextLayout oneLine =
        Lay("Hello brave new world", {.fontSize = 40, .box = {box, 0}, .wrap = false, .ellipsis = true});
    EXPECT_EQ(LineTexts(oneLine), std::vector<std::string>{"Hello brave…"});
    // The shortened line fits the box, yet the overflow is still reported, because part of the
    // text was cut.
    EXPECT_TRUE(oneLine.Overflows());

    // This box is measured without the ellipsis, so the first line fits whole and the second must
    // give up letters to make room for the mark.
    box = Width("Hello brave", 40) + 1;
    float twoLines = lineEms * 40 * 2 + 1;
    TextLayout cut =
        Lay("Hello brave new world, and more", {.fontSize = 40, .box = {box, twoLines}, .ellipsis = true});
    std::vector<std::string> lines = LineTexts(cut);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Hello brave");
    ASSERT_TRUE(lines[1].ends_with("…"));
    // The ellipsis is three bytes in UTF-8, hence the 3. Where the cut falls depends on the font,
    // so the test only asks that the rest is the beginning of the remaining text.
    EXPECT_TRUE(std::string_view("new world, and more").starts_with(lines[1].substr(0, lines[1].size() - 3)));
    EXPECT_LE(cut.Lines()[1].width, box);
    EXPECT_TRUE(cut.Overflows());
    EXPECT_LE(cut.ContentSize().y, twoLines);

    TextLayout fits = Lay("Hello", {.fontSize = 40, .box = {box, twoLines}, .ellipsis = true});
    EXPECT_EQ(LineTexts(fits), std::vector<std::string>{"Hello"});
    EXPECT_FALSE(fits.Overflows());
}

TEST_F(TextLayoutTest, InlineSpritesTakeTheLineHeight) {
    Sprite gem;
    gem.name = "Gem";
    // Twice as wide as high, so at line height the sprite must come out two line heights wide.
    gem.size = {200, 100};
    fonts.SetSpriteLookup([&](std::string_view name) { return name == "Gem" ? &gem : nullptr; });
    TextLayout layout = Lay("50<sprite=Gem> <sprite=Nope>", {.fontSize = 40});
    // The items are 5, 0, the gem, the space and the unknown sprite.
    ASSERT_EQ(layout.Items().size(), 5u);
    const TextItem& item = layout.Items()[2];
    const TextLine& line = layout.Lines()[0];
    float height = lineEms * 40;
    EXPECT_EQ(item.sprite, &gem);
    EXPECT_EQ(item.codePoint, 0u);
    EXPECT_NEAR(item.spriteSize.y, height, 0.01f);
    EXPECT_NEAR(item.spriteSize.x, 2 * height, 0.01f);
    EXPECT_NEAR(item.origin.x, Width("50", 40), 0.01f);
    // A sprite's origin is its top-left corner, unlike a letter's, which lies on the baseline. Its
    // bottom edge reaches down to the descent, so it fills the line exactly.
    EXPECT_NEAR(item.origin.y + item.spriteSize.y, line.baseline + fonts.Metrics(face).descent * 40, 0.01f);
    EXPECT_EQ(layout.Items()[4].sprite, nullptr);  // unknown: room kept, nothing drawn
    EXPECT_NEAR(layout.Items()[4].spriteSize.x, height, 0.01f);
    // Sprites have no code point of their own, and the line's text shows each as U+FFFC, the
    // object replacement character.
    EXPECT_EQ(layout.LineText(0), "50\uFFFC \uFFFC");
}

TEST_F(TextLayoutTest, TagSizesFontsAndColoursReachTheItems) {
    fonts.AddFamily("Mplus", {"/usr/share/fonts/opentype/mplus/Mplus1-Black.otf"});
    TextLayout layout =
        Lay("a<size=200%>b<size=30>c</size></size><font=Mplus>d</font><color=red><b>e", {.fontSize = 40});
    const auto& items = layout.Items();
    ASSERT_EQ(items.size(), 5u);
    // A percentage scales the base size, 200% of 40 being 80, while a plain number replaces the
    // size: the 30 inside the 200% tag stays 30.
    EXPECT_EQ(items[0].size, 40);
    EXPECT_EQ(items[1].size, 80);
    EXPECT_EQ(items[2].size, 30);
    EXPECT_EQ(items[3].face, fonts.PrimaryFace("Mplus"));
    EXPECT_TRUE(items[4].bold);
    ASSERT_TRUE(items[4].color);
    EXPECT_FALSE(items[3].color);
    // The tallest glyph sets the line.
    EXPECT_NEAR(layout.Lines()[0].baseline, fonts.Metrics(face).ascent * 80, 0.01f);
}

TEST_F(TextLayoutTest, NumbersCharactersForTheTypewriter) {
    TextLayout layout = Lay("Hi <b>you</b>\n<sprite=Gem>!", {.fontSize = 40});
    // The newline takes no number but the sprite does, even with no lookup set: six for "Hi you",
    // one for the sprite and one for the exclamation mark.
    EXPECT_EQ(layout.CharacterCount(), 8);
    std::vector<int> indices;
    for (const TextItem& item : layout.Items()) indices.push_back(item.charIndex);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(TextLayoutTest, LayingOutDrawsNothing) {
    for (const char* text : {"¿Añadir más? Über Größe ✓ 💎 あ", "<b>Bold</b> <size=300%>huge</size>"})
        Lay(text, {.fontSize = 60, .box = {300, 0}, .ellipsis = true, .autoSize = true});
    // Measuring needs only the fonts' metrics, so even a size search over fallback characters must
    // leave the atlas empty.
    EXPECT_EQ(fonts.RasterisedCount(), 0);
    EXPECT_EQ(fonts.Atlas().GlyphCount(), 0u);
    EXPECT_TRUE(fonts.Atlas().Pages().empty());
}

TEST_F(TextLayoutTest, EmptyTextTakesNoRoom) {
    TextLayout layout = Lay("", {.fontSize = 40, .box = {100, 100}});
    // Empty text has no line at all, whereas a newline at the end of a text does produce an empty
    // one.
    EXPECT_TRUE(layout.Lines().empty());
    EXPECT_EQ(layout.ContentSize(), glm::vec2(0, 0));
    EXPECT_FALSE(layout.Overflows());
}

}  // namespace
}  // namespace nest

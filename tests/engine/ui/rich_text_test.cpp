/*
 * Parses short markup strings and compares the runs that come out. Describe flattens a run list
 * into one line, so a single expected string pins down run order, merging, kinds and styles
 * together. Tables of cases feed it for tags, sprites and plain text, while rejected markup is
 * checked on the runs directly, because it must survive unchanged in one unstyled run. The last
 * test covers the counts and plain text derived from the same runs.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/ui/text_utf8.h"

namespace nest {
namespace {

/// Runs written out compactly: text in quotes with its style in braces, sprites as [Name], breaks
/// as |.
std::string Describe(const RichText& text) {
    std::string out;
    for (const RichRun& run : text.Runs()) {
        if (!out.empty()) out += ' ';
        switch (run.kind) {
            case RichRun::Kind::LineBreak:
                out += '|';
                // Skips the style part below, so a style carried by a break never shows in the
                // result.
                continue;
            case RichRun::Kind::Sprite:
                out += "[" + run.sprite + "]";
                break;
            case RichRun::Kind::Text:
                out += "'" + EncodeUtf8(run.text) + "'";
                break;
        }
        std::string style;
        if (run.style.bold) style += "b";
        // A size of 0 and a factor of 1 count as unset and print nothing; the comma appears only
        // after an earlier entry.
        if (run.style.size > 0) style += fmt::format("{}size={}", style.empty() ? "" : ",", run.style.size);
        if (run.style.sizeFactor != 1.0f)
            style += fmt::format("{}x{}", style.empty() ? "" : ",", run.style.sizeFactor);
        if (run.style.color) {
            // The added half rounds to the nearest byte, since int() truncates: AA is 170, and
            // 169.99 would otherwise print as A9.
            glm::vec4 c = *run.style.color * 255.0f + 0.5f;
            style += fmt::format("{}#{:02X}{:02X}{:02X}{:02X}", style.empty() ? "" : ",", int(c.r), int(c.g),
                                 int(c.b), int(c.a));
        }
        if (!run.style.font.empty()) style += (style.empty() ? "" : ",") + run.style.font;
        if (!style.empty()) out += "{" + style + "}";
    }
    return out;
}

TEST(RichText, ParsesTagsNestingAndMisnesting) {
    struct Case {
        const char* source;
        const char* runs;
    };
    // Sizes nest by kind: a percentage keeps the outer size and adds a factor (50 with x1.2),
    // while an absolute size inside a percentage drops the factor until its closer restores it.
    const Case cases[] = {
        {"plain", "'plain'"},
        {"a <b>bold</b> c", "'a ' 'bold'{b} ' c'"},
        {"<B>upper</B>", "'upper'{b}"},
        {"<size=50>big</size>", "'big'{size=50}"},
        {"<size=50><size=120%>x</size>y</size>z", "'x'{size=50,x1.2} 'y'{size=50} 'z'"},
        {"<size=50%><size=60>x</size>y", "'x'{size=60} 'y'{x0.5}"},
        {"<color=#FFAA00>o</color>", "'o'{#FFAA00FF}"},
        {"<color=#f00>r</color><color=#00FF0080>g", "'r'{#FF0000FF} 'g'{#00FF0080}"},
        {"<color=RED>r", "'r'{#E83833FF}"},
        {"<font=\"Mplus\">m</font>", "'m'{Mplus}"},
        {"<font=Mplus>m", "'m'{Mplus}"},
        // A closer ends the latest tag of its kind even when others were opened after it.
        {"<b><color=red>x</b>y</color>z", "'x'{b,#E83833FF} 'y'{#E83833FF} 'z'"},
        {"<color=red><color=blue>x</color>y</color>", "'x'{#338CEDFF} 'y'{#E83833FF}"},
        // Stray closers and tags left open are dropped.
        {"</b>a</size></color></font></sprite></br>b<b>c", "'ab' 'c'{b}"},
        {"line1\nline2<br>line3<br/>", "'line1' | 'line2' | 'line3' |"},
        {"\n\n", "| |"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.source)), c.runs) << c.source;
}

TEST(RichText, ShowsUnknownTagsAndBadValuesAsWritten) {
    const char* sources[] = {
        "<i>x</i>",    "<size=abc>x", "<size=-5>x", "<color=#GG0000>x", "<color=nope>x",
        "<b=1>x",      "<sprite>",    "<sprite=>",  "a < b > c",        "<3 and <",
        "</unknown>x", "<>",          "<br x>",     "<font=>x",         "1 << 2",
    };
    for (const char* source : sources) {
        RichText text = RichText::Parse(source);
        // Must be an ASSERT, as the next lines index the first run.
        ASSERT_EQ(text.Runs().size(), 1u) << source;
        EXPECT_EQ(EncodeUtf8(text.Runs()[0].text), source);
        EXPECT_EQ(text.Runs()[0].style, RichStyle{}) << source;
    }
    // An unknown tag doesn't split the run around it, and its closer stays as text too.
    EXPECT_EQ(Describe(RichText::Parse("<b>a <i>b</i></b>")), "'a <i>b</i>'{b}");
}

TEST(RichText, ParsesSpritesInEitherForm) {
    EXPECT_EQ(Describe(RichText::Parse("Buy <sprite name=\"Gem\">50")), "'Buy ' [Gem] '50'");
    EXPECT_EQ(Describe(RichText::Parse("<sprite=Gem><sprite=\"Coin\"><sprite name=Star>")),
              "[Gem] [Coin] [Star]");
    // Attribute names match in any case, and a sprite takes the style open around it.
    EXPECT_EQ(Describe(RichText::Parse("<b><sprite NAME='Gem'></b>")), "[Gem]{b}");
}

TEST(RichText, PlainIgnoresMarkup) {
    // Line feeds still break lines here; only tags lose their meaning.
    RichText text = RichText::Plain("<b>x</b>\ny");
    EXPECT_EQ(Describe(text), "'<b>x</b>' | 'y'");
}

TEST(RichText, CountsShownCharactersForTheTypewriter) {
    struct Case {
        const char* source;
        int count;
        const char* plain;
    };
    // Counts are in code points: a sprite adds one but leaves no plain text, so "50 <sprite=Gem>!"
    // gives 5 against the four characters of "50 !". A break adds none, yet becomes a space.
    const Case cases[] = {
        {"Hola", 4, "Hola"},
        {"<b>¿Qué?</b>", 5, "¿Qué?"},
        {"50 <sprite=Gem>!", 5, "50 !"},
        {"a\nb<br>c", 3, "a b c"},
        {"<i>", 3, "<i>"},
        {"Straße 💎", 8, "Straße 💎"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        RichText text = RichText::Parse(c.source);
        EXPECT_EQ(text.CharacterCount(), c.count) << c.source;
        EXPECT_EQ(text.PlainText(), c.plain) << c.source;
    }
}

}  // namespace
}  // namespace nest

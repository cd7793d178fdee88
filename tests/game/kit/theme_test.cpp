/*
 * Loads the shipped theme and checks that faulty variants of it are refused with an error naming
 * the file, the field and the reason. The variants are made from the shipped text itself: it is
 * parsed, one member is replaced or removed, and the tree is dumped back to text for the theme
 * parser. The rest of the input therefore stays valid, and the edit alone can cause the error.
 * Most edits sit in a table that feeds one parameterised test, while colours with alpha and files
 * that fail as a whole have tests of their own.
 */
#include "foundation/kit/theme.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/data/json.h"
#include "foundation/kit/theme_error.h"

namespace nest {
namespace {

const std::string kShipped = std::string(NEST_SOURCE_DATA_DIR) + "/ui/theme.json";

std::string ShippedText() {
    std::ifstream in(kShipped);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The shipped theme with one member replaced (or removed, when `value` is empty).
std::string Edited(const std::string& path, const std::optional<std::string>& value) {
    auto root = JsonValue::Parse(ShippedText());
    // A lambda cannot name itself, so it is passed to itself as the first argument to recurse.
    // Each call takes one dotted part: "panel.closeSize" first opens "panel", then sets
    // "closeSize" inside it.
    auto edit = [&](auto& self, JsonValue& object, const std::string& rest) -> void {
        const auto dot = rest.find('.');
        if (dot == std::string::npos) {
            // The value is JSON text, so a string brings its own quotes: 24 is a number, while
            // "\"half\"" is a string.
            if (value)
                object.Set(rest, *JsonValue::Parse(*value));
            else
                object.Erase(rest);
            return;
        }
        const std::string key = rest.substr(0, dot);
        JsonValue child = *object.Find(key);
        self(self, child, rest.substr(dot + 1));
        // The child was edited as a separate value, so it is stored back under its key, innermost
        // level first.
        object.Set(key, std::move(child));
    };
    edit(edit, *root, path);
    return root->Dump();
}

TEST(ThemeTest, ShippedThemeLoadsWithinTheLook) {
    const Theme theme = Theme::Load(kShipped);
    for (float size : {theme.fonts.title, theme.fonts.body, theme.fonts.caption, theme.fonts.button,
                       theme.fonts.counter, theme.fonts.badge})
        EXPECT_GE(size, Theme::kMinTextSize);
    for (float target : {theme.button.height, theme.panel.closeSize, theme.widgets.pillPlusSize,
                         theme.widgets.tabHeight, theme.widgets.switchSize.x, theme.widgets.switchSize.y})
        EXPECT_GE(target, Theme::kMinTarget);
    // Equal depths are allowed; the table below goes over the limit with a press depth of 30.
    EXPECT_LE(theme.button.pressDepth, theme.button.lipHeight);
    EXPECT_FLOAT_EQ(theme.colors.cocoa.r, 0x6B / 255.0f);
    EXPECT_FLOAT_EQ(theme.colors.shadow.a, 0x80 / 255.0f);
    EXPECT_EQ(theme.shadow.offset, glm::vec2(0, -18));
}

// The edited path and the reported field can differ: removing the whole of "motion" is reported as
// the missing "motion.popupOpen".
struct BadField {
    const char* path;
    std::optional<std::string> value;  // none: the member is removed
    const char* field;                 // what the error names
    const char* reason;                // part of what it says
};

class ThemeFieldTest : public ::testing::TestWithParam<BadField> {};

TEST_P(ThemeFieldTest, NamesTheFileTheFieldAndTheReason) {
    const BadField& bad = GetParam();
    try {
        Theme::Parse(Edited(bad.path, bad.value), "themes/bad.json");
        // Reached only when Parse throws nothing. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << bad.path << " was accepted";
    } catch (const ThemeError& e) {
        EXPECT_EQ(e.Path(), "themes/bad.json");
        EXPECT_EQ(e.Field(), bad.field);
        EXPECT_NE(e.Reason().find(bad.reason), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(std::string("themes/bad.json: ") + bad.field),
                  std::string::npos);
    }
}

// The last part of a path may be new, as in "buttons.orange", but the objects before it must exist
// in the shipped theme. The colour cases cover a word, three digits, a letter outside hexadecimal
// and seven digits.
INSTANTIATE_TEST_SUITE_P(
    Table, ThemeFieldTest,
    ::testing::Values(
        BadField{"panel.cornerRadius", std::nullopt, "panel.cornerRadius", "missing"},
        BadField{"motion", std::nullopt, "motion.popupOpen", "missing"},
        BadField{"fonts.caption", "24", "fonts.caption", "must be from 30"},
        BadField{"panel.closeSize", "80", "panel.closeSize", "must be from 90"},
        BadField{"widgets.switchSize", "[176, 60]", "widgets.switchSize", "must be from 90"},
        BadField{"dimAlpha", "1.5", "dimAlpha", "must be from 0 to 1"},
        BadField{"dimAlpha", "\"half\"", "dimAlpha", "expected a number, got \"half\""},
        BadField{"shadow.offset", "[0]", "shadow.offset", "expected two numbers"},
        BadField{"colors.cream", "\"cream\"", "colors.cream", "expected a colour"},
        BadField{"colors.cream", "\"#FFF\"", "colors.cream", "expected a colour"},
        BadField{"buttons.green.face", "\"#GG0000\"", "buttons.green.face", "expected a colour"},
        BadField{"buttons.red.lip", "\"#C9322B0\"", "buttons.red.lip", "expected a colour"},
        BadField{"buttons.green", "\"green\"", "buttons.green", "expected an object"},
        BadField{"button.pressDepth", "30", "button.pressDepth", "deeper than button.lipHeight"},
        BadField{"panel.closeSise", "112", "panel.closeSise", "unknown field"},
        BadField{"buttons.orange", "{}", "buttons.orange", "unknown field"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must be unique. The dots
        // are replaced and the index keeps repeated paths apart: the two dimAlpha rows become
        // dimAlpha_5 and dimAlpha_6.
        std::string name = std::string(info.param.path) + "_" + std::to_string(info.index);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(ThemeTest, ColoursReadWithAndWithoutAlpha) {
    // Eight digits are read as red, green, blue, alpha, so 40 at the end gives 64 / 255, about
    // 0.25. Six digits leave the colour opaque.
    const Theme theme = Theme::Parse(Edited("colors.ring", "\"#FF800040\""), "t.json");
    EXPECT_FLOAT_EQ(theme.colors.ring.r, 1.0f);
    EXPECT_FLOAT_EQ(theme.colors.ring.g, 0x80 / 255.0f);
    EXPECT_FLOAT_EQ(theme.colors.ring.b, 0.0f);
    EXPECT_FLOAT_EQ(theme.colors.ring.a, 0x40 / 255.0f);
    EXPECT_FLOAT_EQ(Theme::Parse(Edited("colors.ring", "\"#FF8000\""), "t.json").colors.ring.a, 1.0f);
}

TEST(ThemeTest, AWholeFileAtFaultIsNamedWithoutAField) {
    // The first text breaks off and is not valid JSON; the second is valid, but its root is an
    // array instead of an object.
    for (const char* text : {"{\"colors\": ", "[1, 2]"}) {
        try {
            Theme::Parse(text, "themes/broken.json");
            FAIL() << text;
        } catch (const ThemeError& e) {
            EXPECT_EQ(e.Field(), "");
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(std::string(e.what()).rfind("themes/broken.json: ", 0), 0u) << e.what();
        }
    }
    try {
        Theme::Load("/nonexistent/theme.json");
        FAIL();
    } catch (const ThemeError& e) {
        EXPECT_EQ(std::string(e.what()), "/nonexistent/theme.json: cannot be read");
    }
}

}  // namespace
}  // namespace nest

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

/// How a stretch of rich text differs from its text component's own settings.
struct RichStyle {
    /// Absolute size in canvas units; 0 keeps the component's size.
    float size = 0.0f;
    /// Percentages met inside the absolute size, multiplied together.
    float sizeFactor = 1.0f;
    bool bold = false;
    std::optional<glm::vec4> color;
    /// A font family; empty keeps the component's.
    std::string font;

    bool operator==(const RichStyle&) const = default;
};

/// One piece of parsed text: characters in one style, an inline sprite, or a line break.
struct RichRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::u32string text;  // Text only
    std::string sprite;   // Sprite only: the name to look up
    RichStyle style;

    bool operator==(const RichRun&) const = default;
};

/// Text with inline markup, parsed once into styled runs.
///
/// Tags: `<b>`, `<size=50>` (units), `<size=120%>` (of the size around it), `<color=#FFAA00>`
/// (also #RGB, #RRGGBBAA and a few names such as `red`), `<font="Name">`, `<sprite name="Gem">` or
/// `<sprite=Gem>`, `<br>`, and the closers `</b>`, `</size>`, `</color>`, `</font>`. Names are not
/// case-sensitive. A closer ends the latest open tag of its kind, wherever it is, so misnested tags
/// still end what they name; a closer with nothing open, and tags left open at the end, are dropped.
/// Anything else between `<` and `>` (an unknown tag or a bad value) is shown as it was written, so
/// that a typo is visible on screen rather than silently lost. `\n` breaks the line.
class RichText {
public:
    RichText() = default;
    static RichText Parse(std::string_view source);
    /// The source as it is, with no markup; only `\n` breaks lines.
    static RichText Plain(std::string_view source);

    const std::vector<RichRun>& Runs() const { return runs_; }
    /// Characters a typewriter reveals: every code point shown and each sprite; line breaks are not
    /// characters.
    int CharacterCount() const;
    /// The shown characters in UTF-8, without sprites, line breaks as spaces (for labels and logs).
    std::string PlainText() const;

private:
    void AddText(char32_t codePoint, const RichStyle& style);
    void AddBreak(const RichStyle& style);

    std::vector<RichRun> runs_;
};

}  // namespace nest

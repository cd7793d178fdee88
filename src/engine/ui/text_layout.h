#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

class FontLibrary;
class RichText;
struct Sprite;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Everything besides the text itself that decides where its glyphs go.
struct TextLayoutSettings {
    float fontSize = 40.0f;  // canvas units per em
    std::string font;        // family; empty: the default
    /// The rectangle to fill; a zero width or height leaves that direction unbounded.
    glm::vec2 box{0, 0};
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    /// Distance between baselines, in multiples of the font's own line height.
    float lineSpacing = 1.0f;
    /// Breaks lines at word boundaries (and inside a word that is wider than the box).
    bool wrap = true;
    /// Text that still does not fit ends with "…" on its last line that does.
    bool ellipsis = false;
    /// Picks the largest whole size from min to max that fits the box without breaking a word;
    /// sizes set in tags scale along with it.
    bool autoSize = false;
    float minSize = 30.0f;
    float maxSize = 80.0f;
    /// Room kept inside the box on every side for the outline.
    float outlineWidth = 0.0f;

    bool operator==(const TextLayoutSettings&) const = default;
};

/// One glyph or inline sprite, placed in box units: x right and y down from the box's top-left.
struct TextItem {
    char32_t codePoint = 0;          // 0 for a sprite
    const Sprite* sprite = nullptr;  // an inline sprite (null when its name found none)
    int face = -1;
    float size = 0.0f;  // em in box units
    bool bold = false;
    std::optional<glm::vec4> color;  // from a tag; otherwise the component's colour
    /// A glyph's pen on the baseline; a sprite's top-left corner.
    glm::vec2 origin{0, 0};
    float advance = 0.0f;
    glm::vec2 spriteSize{0, 0};
    /// A space or an invisible character: it takes room (or none) but has nothing to draw.
    bool blank = false;
    /// Position in the typewriter order (see `RichText::CharacterCount`).
    int charIndex = 0;
};

/// One laid-out line: its items, and where its box and baseline lie.
struct TextLine {
    int begin = 0;  // range in `TextLayout::Items()`
    int end = 0;
    float left = 0.0f;
    float width = 0.0f;  // without trailing spaces
    float top = 0.0f;
    float baseline = 0.0f;
    float height = 0.0f;  // ascent and descent, without the line spacing
};

/// Rich text broken into lines and placed in a box, with no shaping: per-glyph advances and kerning.
/// Laying out reads metrics only; nothing is drawn.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(FontLibrary& fonts, const RichText& text, const TextLayoutSettings& settings);

    const std::vector<TextItem>& Items() const { return items_; }
    const std::vector<TextLine>& Lines() const { return lines_; }
    /// The shown characters of a line in UTF-8 ("…" included), sprites as U+FFFC.
    std::string LineText(int line) const;
    /// The size used: the font size, or what autoSize picked.
    float FontSize() const { return fontSize_; }
    /// Width of the widest line and height of all lines, outline room included.
    glm::vec2 ContentSize() const { return contentSize_; }
    /// Whether the text did not fit the box even at the size used (it spills out, or was cut to
    /// the ellipsis).
    bool Overflows() const { return overflows_; }
    /// Whether a word had to be broken to fit the width.
    bool BrokeWord() const { return brokeWord_; }
    int CharacterCount() const { return characterCount_; }
    /// Characters that no face has; they show as the font's missing-glyph box.
    int MissingGlyphs() const { return missingGlyphs_; }

private:
    std::vector<TextItem> items_;
    std::vector<TextLine> lines_;
    float fontSize_ = 0.0f;
    glm::vec2 contentSize_{0, 0};
    bool overflows_ = false;
    bool brokeWord_ = false;
    int characterCount_ = 0;
    int missingGlyphs_ = 0;
};

}  // namespace nest

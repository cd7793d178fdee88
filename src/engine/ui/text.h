#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace nest {

class FontLibrary;

/// A label on a canvas: rich text laid out in its rectangle, wrapped, auto-sized and outlined as
/// asked, and drawn from the glyph atlas.
///
/// Text is never meant to be clipped: with `autoSize` it shrinks to fit, and `Overflows()` tells
/// when even `minSize` does not (the gallery checks it). Sizes are in canvas units.
class Text : public Graphic {
public:
    std::string text;
    /// Reads tags (see RichText); off shows the text exactly as written.
    bool rich = true;
    float fontSize = 40.0f;
    /// A family of the app's FontLibrary; empty: the game's face.
    std::string font;
    glm::vec4 outlineColor{0, 0, 0, 1};
    /// Canvas units around each glyph; 0: none.
    float outlineWidth = 0.0f;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool ellipsis = false;
    bool autoSize = false;
    float minSize = 30.0f;
    float maxSize = 80.0f;
    /// The typewriter: characters from this one on are hidden (their room is kept); below 0: all
    /// show. Counts as `CharacterCount` does.
    int maxVisibleCharacters = -1;

    void Draw(const UiDrawContext& ctx) override;
    /// The width of the longest line unwrapped, and the height at that width.
    glm::vec2 PreferredSize() const override;
    float PreferredHeight(float width) const override;
    /// The shown characters without markup (sprites left out, line breaks as spaces).
    std::string Label() const override;

    /// The text laid out in the rectangle's current size.
    const TextLayout& Layout() const;
    /// Whether the text does not fit its rectangle even at the size used.
    bool Overflows() const { return Layout().Overflows(); }
    /// Characters the typewriter reveals: code points shown, each sprite counting one.
    int CharacterCount() const { return Parsed().CharacterCount(); }

protected:
    /// Tells the layouts around it when the text or its size settings changed.
    void LateUpdate() override;

private:
    /// What a layout is made from.
    struct Source {
        std::string text;
        bool rich = true;
        TextLayoutSettings settings;
        bool operator==(const Source&) const = default;
    };
    struct CachedLayout {
        Source source;
        TextLayout layout;
        bool valid = false;
    };

    TextLayoutSettings Settings(glm::vec2 box) const;
    const RichText& Parsed() const;
    const TextLayout& LayoutFor(CachedLayout& cache, glm::vec2 box) const;
    FontLibrary& Fonts() const;

    mutable std::string parsedText_;
    mutable bool parsedRich_ = true;
    mutable bool parsedValid_ = false;
    mutable RichText parsed_;
    mutable CachedLayout inRect_;
    mutable CachedLayout unbounded_;
    mutable CachedLayout atWidth_;
    Source lastSeen_;
};

}  // namespace nest

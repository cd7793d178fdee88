/*
 * Turns a string and its style fields into a laid-out label, doing the work again only when an
 * input differs. Parsed caches the markup, and LayoutFor caches a layout per kind of question: the
 * real rectangle, no bounds, or a given width. Draw and the size queries go through these caches,
 * while LateUpdate separately watches for changes that the surrounding layouts must hear about.
 */
#include "engine/ui/text.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_draw.h"

namespace nest {

namespace {

/// Inline sprites are drawn this many pixels on their longer side, enough for large lines.
constexpr int kInlineSpritePixels = 128;

}  // namespace

FontLibrary& Text::Fonts() const {
    App& app = GetApp();
    FontLibrary& fonts = app.Static<FontLibrary>();
    // The library is shared by the whole app, so the first text to get here installs the lookup.
    // It holds a reference to the assets, which must live as long as the lookup is used.
    if (!fonts.HasSpriteLookup()) {
        Assets& assets = app.GetAssets();
        fonts.SetSpriteLookup([&assets](std::string_view name) -> const Sprite* {
            return assets.HasSprite(name) ? &assets.GetSprite(name, kInlineSpritePixels) : nullptr;
        });
    }
    return fonts;
}

TextLayoutSettings Text::Settings(glm::vec2 box) const {
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    settings.font = font;
    settings.box = box;
    settings.horizontal = horizontal;
    settings.vertical = vertical;
    settings.lineSpacing = lineSpacing;
    settings.wrap = wrap;
    settings.ellipsis = ellipsis;
    settings.autoSize = autoSize;
    settings.minSize = minSize;
    settings.maxSize = maxSize;
    settings.outlineWidth = outlineWidth;
    return settings;
}

const RichText& Text::Parsed() const {
    // The flag covers the first call, when an empty text would otherwise match the empty key and
    // never be parsed.
    if (!parsedValid_ || parsedText_ != text || parsedRich_ != rich) {
        parsed_ = rich ? RichText::Parse(text) : RichText::Plain(text);
        parsedText_ = text;
        parsedRich_ = rich;
        parsedValid_ = true;
    }
    return parsed_;
}

const TextLayout& Text::LayoutFor(CachedLayout& cache, glm::vec2 box) const {
    Source source{text, rich, Settings(box)};
    // Callers pass their own cache because they ask at different boxes; with a shared one,
    // alternating questions would rebuild the layout each time.
    if (!cache.valid || !(cache.source == source)) {
        cache.layout = TextLayout(Fonts(), Parsed(), source.settings);
        // Moved only now, since the layout above still reads source.settings.
        cache.source = std::move(source);
        cache.valid = true;
    }
    return cache.layout;
}

const TextLayout& Text::Layout() const {
    return LayoutFor(inRect_, Rect().Size());
}

glm::vec2 Text::PreferredSize() const {
    float width = LayoutFor(unbounded_, {0, 0}).ContentSize().x;
    return {width, PreferredHeight(width)};
}

float Text::PreferredHeight(float width) const {
    // A zero width means unbounded, which is what a text without wrapping needs whatever width is
    // offered.
    return LayoutFor(atWidth_, {wrap ? std::max(width, 0.0f) : 0.0f, 0}).ContentSize().y;
}

std::string Text::Label() const {
    return Parsed().PlainText();
}

void Text::LateUpdate() {
    // Every text asks every frame: compare in place, and copy the text only when it changed.
    TextLayoutSettings settings = Settings({0, 0});
    // Both sides carry a zero box, so a resized rectangle alone does not count as a change.
    if (text == lastSeen_.text && rich == lastSeen_.rich && settings == lastSeen_.settings) return;
    lastSeen_ = {text, rich, std::move(settings)};
    MarkLayoutDirty();
}

void Text::Draw(const UiDrawContext& ctx) {
    const glm::vec4 r = Rect().PivotRect();  // x0, y0, x1, y1 with y up
    if (r.z <= r.x || r.w <= r.y) return;
    const TextLayout& layout = Layout();
    if (layout.Items().empty()) return;

    TextFrame frame;
    frame.origin = ctx.LocalToScreen({r.x, r.w});
    // The difference between two mapped points one unit apart gives the axis: at a canvas scale of
    // 2 without rotation, right is (2, 0).
    frame.right = ctx.LocalToScreen({r.x + 1, r.w}) - frame.origin;
    frame.down = ctx.LocalToScreen({r.x, r.w - 1}) - frame.origin;
    TextPaint paint;
    paint.color = color;
    paint.outlineColor = outlineColor;
    paint.outlineWidth = outlineWidth;
    paint.tint = ctx.tint;
    paint.alpha = ctx.alpha;
    paint.clip = ctx.clip;
    paint.maxVisibleCharacters = maxVisibleCharacters;
    DrawTextLayout(layout, Fonts(), frame, paint, *ctx.list);
}

}  // namespace nest

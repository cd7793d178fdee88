/*
 * Lays out rich text in three stages: runs become atoms measured once at the text's own size,
 * atoms are broken into rows at a trial scale, and the chosen rows become positioned items and
 * lines. Because advances are kept in ems, trying another size only multiplies them and asks the
 * font library nothing. Auto-sizing repeats the row breaking until it finds a size that fits; an
 * ellipsis cut, if asked for, then shortens the rows before they are placed. Coordinates run right
 * and down from the box's top-left corner.
 */
#include "engine/ui/text_layout.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_utf8.h"

namespace nest {

namespace {

constexpr float kFitSlack = 0.01f;  // canvas units of float error forgiven when fitting
constexpr char32_t kEllipsis = U'\u2026';
constexpr char32_t kSpriteMark = U'\uFFFC';

// Hidden atoms have no width but keep their character index. Spaces may run past a line's end, and
// a Break closes a row without being part of it.
enum class AtomKind { Glyph, Space, Hidden, Sprite, Break };

/// A character, sprite or break at the text's own size, before lines are made.
struct Atom {
    AtomKind kind = AtomKind::Glyph;
    char32_t codePoint = 0;
    // Points into the settings or into the parsed text's run, both of which must outlive the
    // atoms.
    const std::string* family = nullptr;
    int face = -1;
    float em = 0.0f;
    float advance = 0.0f;  // ems
    float kern = 0.0f;     // ems, against the glyph before
    bool bold = false;
    std::optional<glm::vec4> color;
    const Sprite* sprite = nullptr;
    float aspect = 1.0f;
    FaceMetrics line;  // the family's, which every line in it shares
    int charIndex = 0;
    bool breakAfter = false;  // a hyphen within a word, or a zero-width space

    // The first atom of a row drops its kerning, having no glyph before it there. A sprite is as
    // high as the line: em 40, ascent plus descent 1.2 and aspect 2 make it 96 wide.
    float Width(float scale, bool first) const {
        if (kind == AtomKind::Sprite) return em * scale * (line.ascent + line.descent) * aspect;
        return em * scale * (advance + (first ? 0.0f : kern));
    }
};

using Row = std::vector<Atom>;

struct RowMetrics {
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
};

AtomKind Classify(char32_t codePoint) {
    // Tested first because Unicode files the tab under control characters, which become Hidden
    // below.
    if (codePoint == U'\t') return AtomKind::Space;
    auto cp = static_cast<utf8proc_int32_t>(codePoint);
    utf8proc_category_t category = utf8proc_category(cp);
    // These are space separators to Unicode but are treated as glyphs here, so a line neither
    // breaks at them nor drops them at its end.
    bool noBreak = codePoint == U'\u00A0' || codePoint == U'\u2007' || codePoint == U'\u202F';
    if (category == UTF8PROC_CATEGORY_ZS && !noBreak) return AtomKind::Space;
    if (utf8proc_get_property(cp)->ignorable || category == UTF8PROC_CATEGORY_CC ||
        category == UTF8PROC_CATEGORY_CF)
        return AtomKind::Hidden;
    return AtomKind::Glyph;
}

bool IsLetter(const Atom& atom) {
    if (atom.kind != AtomKind::Glyph) return false;
    utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(atom.codePoint));
    // Relies on utf8proc numbering its letter categories consecutively from Lu to Lo.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

/// Turns runs into atoms at the text's own size, reading every advance once.
class AtomBuilder {
public:
    AtomBuilder(FontLibrary& fonts, const TextLayoutSettings& settings)
        : fonts_(fonts), settings_(settings) {}

    std::vector<Atom> Build(const RichText& text) {
        std::vector<Atom> atoms;
        int charIndex = 0;
        for (const RichRun& run : text.Runs()) {
            Atom base;
            base.family = run.style.font.empty() ? &settings_.font : &run.style.font;
            // A tag's size replaces the font size and the factor then applies to either: 40 with a
            // factor of 0.5 gives 20.
            base.em = (run.style.size > 0.0f ? run.style.size : settings_.fontSize) * run.style.sizeFactor;
            base.bold = run.style.bold;
            base.color = run.style.color;
            // Taken from the family's primary face even when a character comes from another face,
            // so a fallback glyph does not change the line's height.
            base.line = fonts_.Metrics(fonts_.PrimaryFace(*base.family));
            base.charIndex = charIndex;
            switch (run.kind) {
                case RichRun::Kind::LineBreak:
                    // A break gets the index of the character after it and does not advance the
                    // count.
                    base.kind = AtomKind::Break;
                    atoms.push_back(base);
                    break;
                case RichRun::Kind::Sprite:
                    base.kind = AtomKind::Sprite;
                    base.sprite = fonts_.FindSprite(run.sprite);
                    // An unknown sprite, or one without height, keeps aspect 1: it still takes up
                    // a square of the line's height.
                    if (base.sprite && base.sprite->size.y > 0)
                        base.aspect = base.sprite->size.x / base.sprite->size.y;
                    atoms.push_back(base);
                    ++charIndex;
                    break;
                case RichRun::Kind::Text:
                    for (char32_t codePoint : run.text) {
                        base.charIndex = charIndex++;
                        // The previous atom may belong to an earlier run, so kerning can cross a
                        // tag. Character returns its result by value before the push, while the
                        // pointer to the last atom is still valid.
                        atoms.push_back(Character(base, codePoint, atoms.empty() ? nullptr : &atoms.back()));
                    }
                    break;
            }
        }
        return atoms;
    }

    /// A character in the style of `atom`, kerned against `before`.
    Atom Character(Atom atom, char32_t codePoint, const Atom* before) {
        atom.codePoint = codePoint;
        atom.kind = Classify(codePoint);
        atom.sprite = nullptr;
        atom.aspect = 1.0f;
        atom.kern = 0.0f;
        atom.breakAfter = false;
        // Returns before the font lookup, so an invisible character is not counted as missing. Of
        // these, only the zero-width space allows a line break.
        if (atom.kind == AtomKind::Hidden) {
            atom.breakAfter = codePoint == U'\u200B';
            return atom;
        }
        atom.face = fonts_.FaceFor(*atom.family, codePoint);
        // No face has the character: it is counted, and the primary face's advance holds its
        // place.
        if (atom.face < 0) {
            ++missing;
            atom.face = fonts_.PrimaryFace(*atom.family);
        }
        atom.advance = fonts_.Advance(atom.face, codePoint, atom.bold);
        if (before != nullptr) {
            // Kerning pairs only mean something within one face, at one size and weight.
            if (before->kind == AtomKind::Glyph && atom.kind == AtomKind::Glyph &&
                before->face == atom.face && before->em == atom.em && before->bold == atom.bold)
                atom.kern = fonts_.Kerning(atom.face, before->codePoint, codePoint);
            // Asking for a letter before the hyphen lets "well-known" break after it while "-5"
            // stays whole.
            atom.breakAfter = (codePoint == U'-' || codePoint == U'\u2010') && IsLetter(*before);
        }
        return atom;
    }

    int missing = 0;

private:
    FontLibrary& fonts_;
    const TextLayoutSettings& settings_;
};

RowMetrics Measure(const Row& row, float scale, const Atom* empty) {
    RowMetrics metrics;
    float x = 0.0f;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Atom& atom = row[i];
        x += atom.Width(scale, i == 0);
        // The width stops at the last visible atom, so "ab " measures like "ab"; spaces between
        // words are counted once a later glyph arrives.
        if (atom.kind != AtomKind::Space && atom.kind != AtomKind::Hidden) metrics.width = x;
        metrics.ascent = std::max(metrics.ascent, atom.em * scale * atom.line.ascent);
        metrics.descent = std::max(metrics.descent, atom.em * scale * atom.line.descent);
    }
    if (row.empty() && empty != nullptr) {
        metrics.ascent = empty->em * scale * empty->line.ascent;
        metrics.descent = empty->em * scale * empty->line.descent;
    }
    return metrics;
}

/// Lines at one size: their atoms, metrics and what fitting them cost.
struct Trial {
    std::vector<Row> rows;
    std::vector<const Atom*> emptyStyle;  // the break that gives an empty row its height
    std::vector<RowMetrics> metrics;
    float width = 0.0f;
    float height = 0.0f;
    bool brokeWord = false;
};

class LineBreaker {
public:
    LineBreaker(const std::vector<Atom>& atoms, const TextLayoutSettings& settings)
        : atoms_(atoms), settings_(settings) {}

    // Greedy line breaking. With a width of 100, glyphs of 20 and a space of 10, "aaa bbb" reaches
    // 90 after the first b; the second would make 110, so the row closes after the space and the
    // next starts with the b already passed.
    Trial Run(float scale, float maxWidth) const {
        Trial trial;
        bool wrap = settings_.wrap && maxWidth > 0.0f;
        std::size_t begin = 0;
        std::size_t opportunity = 0;  // where the next line would start if this one broke at a space
        float x = 0.0f;
        auto close = [&](std::size_t end, std::size_t next) {
            trial.rows.emplace_back(atoms_.begin() + static_cast<std::ptrdiff_t>(begin),
                                    atoms_.begin() + static_cast<std::ptrdiff_t>(end));
            // Points into atoms_, which must outlive the trial. At the end of the text the last
            // atom stands in, so the empty row after a final line break takes that break's height.
            trial.emptyStyle.push_back(end < atoms_.size() ? &atoms_[end] : &atoms_[end - 1]);
            begin = next;
            opportunity = 0;
        };
        for (std::size_t i = 0; i < atoms_.size(); ++i) {
            const Atom& atom = atoms_[i];
            if (atom.kind == AtomKind::Break) {
                close(i, i + 1);
                x = 0.0f;
                continue;
            }
            float w = atom.Width(scale, i == begin);
            if (atom.kind == AtomKind::Space) {
                // A space never starts a new row; it may hang past the edge, since Measure ignores
                // it there.
                x += w;
                opportunity = i + 1;
                continue;
            }
            if (wrap && i > begin && x + w > maxWidth + kFitSlack) {
                if (opportunity > begin) {
                    close(opportunity, opportunity);
                    x = 0.0f;
                    // Atoms carried to the new row are measured again, because the one now first
                    // loses its kerning.
                    for (std::size_t j = begin; j < i; ++j) x += atoms_[j].Width(scale, j == begin);
                }
                // Reached when no opportunity was left or the carried part is still too wide: the
                // word itself is split. A word of five 30-wide glyphs in 100 breaks before the
                // fourth. Asking for i > begin leaves at least one atom in each row, however
                // narrow the box.
                if (i > begin && x + atoms_[i].Width(scale, false) > maxWidth + kFitSlack) {
                    close(i, i);
                    x = 0.0f;
                    trial.brokeWord = true;
                }
                w = atom.Width(scale, i == begin);
            }
            x += w;
            if (atom.breakAfter) opportunity = i + 1;
        }
        if (!atoms_.empty()) close(atoms_.size(), atoms_.size());
        Finish(trial, scale);
        return trial;
    }

    // Rebuilds the metrics from the rows, so it must run again after rows are cut. Rows and
    // emptyStyle have to stay the same length.
    void Finish(Trial& trial, float scale) const {
        trial.metrics.clear();
        trial.width = trial.height = 0.0f;
        for (std::size_t i = 0; i < trial.rows.size(); ++i) {
            RowMetrics metrics = Measure(trial.rows[i], scale, trial.emptyStyle[i]);
            trial.width = std::max(trial.width, metrics.width);
            trial.metrics.push_back(metrics);
        }
        trial.height = HeightOf(trial, trial.rows.size());
    }

    /// Height of the first `count` rows: every row but the last spaced, so none is cut.
    float HeightOf(const Trial& trial, std::size_t count) const {
        float height = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            float line = trial.metrics[i].ascent + trial.metrics[i].descent;
            // Two rows of 50 at spacing 1.5 take 75 + 50 = 125.
            height += i + 1 < count ? line * settings_.lineSpacing : line;
        }
        return height;
    }

private:
    const std::vector<Atom>& atoms_;
    const TextLayoutSettings& settings_;
};

/// The largest whole size from min to max that `fits` (the minimum when none does); fitting only
/// gets easier as the size shrinks, so a binary search finds it.
float PickSize(const TextLayoutSettings& settings, const std::function<bool(int)>& fits) {
    // Bounds are rounded inwards: 30.5 to 80.7 searches 31 to 80. A maximum below the minimum is
    // raised to it, leaving one size to try.
    int low = static_cast<int>(std::ceil(settings.minSize));
    int high = std::max(low, static_cast<int>(std::floor(settings.maxSize)));
    int best = low;
    while (low <= high) {
        // From 30 to 80 the first probe is 55; if it fits, the search goes on in 56 to 80. Those
        // 51 sizes need at most six probes, each a full line breaking.
        int mid = low + (high - low) / 2;
        if (fits(mid)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return static_cast<float>(best);
}

/// Keeps the rows that fit `room` (0: unbounded) and ends each cut row with an ellipsis.
void CutWithEllipsis(Trial& trial, AtomBuilder& builder, const LineBreaker& breaker, float scale,
                     glm::vec2 room) {
    std::vector<bool> cut(trial.rows.size(), false);
    auto truncate = [&](std::size_t index) {
        Row& row = trial.rows[index];
        // Takes the style of the row's original last atom, or of the break when the row is empty,
        // before anything is removed. No previous atom is passed, so it has no kerning.
        Atom ellipsis =
            builder.Character(row.empty() ? *trial.emptyStyle[index] : row.back(), kEllipsis, nullptr);
        float width = room.x > 0.0f ? room.x : std::numeric_limits<float>::infinity();
        while (!row.empty() &&
               Measure(row, scale, nullptr).width + ellipsis.Width(scale, row.empty()) > width)
            row.pop_back();
        // Removes the gap left before the ellipsis, so "word …" becomes "word…".
        while (!row.empty() && (row.back().kind == AtomKind::Space || row.back().kind == AtomKind::Hidden))
            row.pop_back();
        // Numbered right after the last kept character, so the typewriter reveals it next and not
        // at the index of the text that was cut.
        if (!row.empty()) ellipsis.charIndex = row.back().charIndex + 1;
        row.push_back(ellipsis);
        cut[index] = true;
    };
    if (room.y > 0.0f && trial.height > room.y + kFitSlack) {
        // The first row stays even when it is taller than the room. Rows of 50 at spacing 1 in a
        // room of 120 keep two: 100 fits, 150 does not.
        std::size_t keep = 1;
        while (keep < trial.rows.size() && breaker.HeightOf(trial, keep + 1) <= room.y + kFitSlack) ++keep;
        bool dropped = keep < trial.rows.size();
        trial.rows.resize(keep);
        trial.emptyStyle.resize(keep);
        if (dropped) truncate(keep - 1);
        // The loop below reads the metrics by row, so they must match the shortened list first.
        breaker.Finish(trial, scale);
    }
    for (std::size_t i = 0; i < trial.rows.size(); ++i)
        if (room.x > 0.0f && !cut[i] && trial.metrics[i].width > room.x + kFitSlack) truncate(i);
    breaker.Finish(trial, scale);
}

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts, const RichText& text, const TextLayoutSettings& settings) {
    AtomBuilder builder(fonts, settings);
    const std::vector<Atom> atoms = builder.Build(text);
    missingGlyphs_ = builder.missing;
    characterCount_ = text.CharacterCount();

    float pad = std::max(0.0f, settings.outlineWidth);
    // The outline needs room on both sides: a box 200 wide with an outline of 4 leaves 192 for the
    // text.
    glm::vec2 avail = settings.box - 2.0f * pad;
    bool boundedWidth = settings.box.x > 0.0f, boundedHeight = settings.box.y > 0.0f;
    // Scales divide by this, so a font size of 0 or below is replaced by 1.
    float nominal = settings.fontSize > 0.0f ? settings.fontSize : 1.0f;
    LineBreaker breaker(atoms, settings);
    auto spills = [&](const Trial& trial) {
        return (boundedWidth && trial.width > avail.x + kFitSlack) ||
               (boundedHeight && trial.height > avail.y + kFitSlack);
    };
    auto trialAt = [&](float size) {
        // Everything scales together: trying 30 for a text of 40 uses 0.75, and a part tagged 60
        // becomes 45.
        return breaker.Run(size / nominal, boundedWidth ? std::max(avail.x, 0.0f) : 0.0f);
    };

    auto fits = [&](int size) {
        Trial trial = trialAt(static_cast<float>(size));
        // A size that splits a word is refused, so auto-sizing goes smaller before it breaks one.
        return !trial.brokeWord && !spills(trial);
    };
    fontSize_ = settings.autoSize ? PickSize(settings, fits) : settings.fontSize;
    float scale = fontSize_ / nominal;
    Trial trial = trialAt(fontSize_);
    // Recorded before the ellipsis cut, so a shortened text still reports that it did not fit.
    overflows_ = spills(trial);
    brokeWord_ = trial.brokeWord;

    if (overflows_ && settings.ellipsis && !trial.rows.empty())
        CutWithEllipsis(trial, builder, breaker, scale,
                        {boundedWidth ? avail.x : 0.0f, boundedHeight ? avail.y : 0.0f});

    float blockWidth = boundedWidth ? avail.x : trial.width;
    float y = pad;
    // With 100 available and rows 60 high, Middle adds 20 and Bottom 40. A block that is too tall
    // gives a negative offset, so Middle spills equally above and below.
    if (boundedHeight && settings.vertical != VerticalAlign::Top)
        y += (avail.y - trial.height) * (settings.vertical == VerticalAlign::Middle ? 0.5f : 1.0f);
    for (std::size_t i = 0; i < trial.rows.size(); ++i) {
        const RowMetrics& metrics = trial.metrics[i];
        TextLine line;
        line.begin = static_cast<int>(items_.size());
        line.width = metrics.width;
        line.left = pad;
        if (settings.horizontal != HorizontalAlign::Left)
            line.left +=
                (blockWidth - metrics.width) * (settings.horizontal == HorizontalAlign::Center ? 0.5f : 1.0f);
        line.top = y;
        line.baseline = y + metrics.ascent;
        line.height = metrics.ascent + metrics.descent;
        float x = line.left;
        const Row& row = trial.rows[i];
        std::size_t shown = row.size();  // trailing spaces hang past the line's end and are left out
        while (shown > 0 &&
               (row[shown - 1].kind == AtomKind::Space || row[shown - 1].kind == AtomKind::Hidden))
            --shown;
        for (std::size_t j = 0; j < shown; ++j) {
            const Atom& atom = row[j];
            TextItem item;
            // Zero marks a sprite for the code that reads the items, including the drawing and
            // LineText.
            item.codePoint = atom.kind == AtomKind::Sprite ? 0 : atom.codePoint;
            item.sprite = atom.sprite;
            item.face = atom.face;
            item.size = atom.em * scale;
            item.bold = atom.bold;
            item.color = atom.color;
            item.charIndex = atom.charIndex;
            item.blank = atom.kind == AtomKind::Space || atom.kind == AtomKind::Hidden;
            // Kerning moves the pen before the item is placed, and the advance below leaves it out
            // so that it is not added twice.
            if (j > 0 && atom.kind != AtomKind::Sprite) x += item.size * atom.kern;
            item.advance = atom.Width(scale, true);
            if (atom.kind == AtomKind::Sprite) {
                // Sized to the line and standing on its descender, as a colour emoji does.
                float height = item.size * (atom.line.ascent + atom.line.descent);
                item.spriteSize = {item.advance, height};
                // At size 40 with ascent 0.9 and descent 0.3 the sprite is 48 high and its top is
                // 36 above the baseline.
                item.origin = {x, line.baseline + item.size * atom.line.descent - height};
            } else {
                item.origin = {x, line.baseline};
            }
            x += item.advance;
            items_.push_back(item);
        }
        line.end = static_cast<int>(items_.size());
        lines_.push_back(line);
        // Must use the same spacing rule as HeightOf, or the rows would not fill the height that
        // the vertical alignment was worked out from.
        y += i + 1 < trial.rows.size() ? line.height * settings.lineSpacing : line.height;
    }
    // The size includes the outline's padding, so a box of this width holds the same lines again.
    // A text without rows leaves it unset, padding included.
    if (!trial.rows.empty()) contentSize_ = glm::vec2(trial.width, trial.height) + 2.0f * pad;
}

std::string TextLayout::LineText(int line) const {
    std::string out;
    // An index outside the lines throws; a negative one does too, as the cast makes it huge.
    const TextLine& l = lines_.at(static_cast<std::size_t>(line));
    for (int i = l.begin; i < l.end; ++i) {
        const TextItem& item = items_[static_cast<std::size_t>(i)];
        AppendUtf8(out, item.codePoint == 0 ? kSpriteMark : item.codePoint);
    }
    return out;
}

}  // namespace nest

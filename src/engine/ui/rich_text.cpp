/*
 * Turns marked-up text into a flat list of styled runs in a single pass. Parse gathers raw bytes
 * until ParseTag accepts a tag, writes them out in the style so far, and then lets the tag change
 * a stack of open tags. StyleOf works out the style for what follows from that stack. Whatever
 * ParseTag refuses stays among the gathered bytes and so is shown. AddText and AddBreak decide
 * where runs begin, and the counting and plain-text methods read the finished runs.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/ui/text_utf8.h"

namespace nest {

namespace {

enum class TagKind { Bold, Size, Color, Font };

/// An open tag on the stack: what it sets.
struct OpenTag {
    TagKind kind = TagKind::Bold;
    // With percent set this is a factor (120% is stored as 1.2); otherwise it is a size in canvas
    // units.
    float size = 0.0f;
    bool percent = false;
    glm::vec4 color{1, 1, 1, 1};
    std::string font;
};

// The type decides which field counts: open, closes or sprite. Ignored is a tag that is recognised
// and swallowed, unlike a refused one, which stays visible.
struct Tag {
    enum class Type { Open, Close, Sprite, Break, Ignored };
    Type type = Type::Ignored;
    OpenTag open;
    TagKind closes = TagKind::Bold;
    std::string sprite;
};

struct NamedColor {
    std::string_view name;
    glm::vec4 color;
};

// Names must be in lower case here, since ParseColor lowers the name it looks up before comparing.
constexpr std::array<NamedColor, 12> kNamedColors{{
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"red", {0.91f, 0.22f, 0.2f, 1}},
    {"green", {0.36f, 0.72f, 0.2f, 1}},
    {"blue", {0.2f, 0.55f, 0.93f, 1}},
    {"yellow", {1, 0.84f, 0.16f, 1}},
    {"orange", {1, 0.6f, 0.1f, 1}},
    {"purple", {0.6f, 0.33f, 0.85f, 1}},
    {"pink", {1, 0.5f, 0.7f, 1}},
    {"brown", {0.55f, 0.34f, 0.2f, 1}},
    {"grey", {0.55f, 0.55f, 0.55f, 1}},
    {"gray", {0.55f, 0.55f, 0.55f, 1}},
}};

// The casts are needed because isspace is undefined for negative values, which bytes of non-ASCII
// text are where char is signed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

std::optional<OpenTag> ParseSize(std::string_view value) {
    OpenTag tag{TagKind::Size};
    if (!value.empty() && value.back() == '%') {
        tag.percent = true;
        value.remove_suffix(1);
    }
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
    // The whole value must be a number, so 50px is refused. The size test is a negated comparison
    // so that NaN is refused along with zero and negatives.
    if (error != std::errc() || end != value.data() + value.size() || !(tag.size > 0.0f)) return std::nullopt;
    if (tag.percent) tag.size /= 100.0f;
    return tag;
}

std::optional<glm::vec4> ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        std::string name = Lower(value);
        for (const NamedColor& named : kNamedColors)
            if (named.name == name) return named.color;
        return std::nullopt;
    }
    std::string_view hex = value.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // With one digit A is 10/15 and with two AA is 170/255, so #FA0 and #FFAA00 give the same
    // colour. Alpha stays 1 unless a fourth channel is written.
    int digitsPerChannel = hex.size() <= 4 ? 1 : 2;
    glm::vec4 color{1, 1, 1, 1};
    for (std::size_t channel = 0; channel * digitsPerChannel < hex.size(); ++channel) {
        unsigned v = 0;
        std::string_view digits = hex.substr(channel * digitsPerChannel, digitsPerChannel);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        color[static_cast<int>(channel)] = digitsPerChannel == 1 ? v / 15.0f : v / 255.0f;
    }
    return color;
}

/// Reads what lies between `<` and `>`; nothing when it is no tag we know. The name must follow `<` directly,
/// so that "a < b > c" stays text.
std::optional<Tag> ParseTag(std::string_view body) {
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back()))) body.remove_suffix(1);
    Tag tag;
    bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    std::size_t nameLength = 0;
    while (nameLength < body.size() && std::isalpha(static_cast<unsigned char>(body[nameLength])))
        ++nameLength;
    std::string name = Lower(body.substr(0, nameLength));
    std::string_view rest = Trim(body.substr(nameLength));

    if (closing) {
        if (!rest.empty()) return std::nullopt;
        tag.type = Tag::Type::Close;
        if (name == "b")
            tag.closes = TagKind::Bold;
        else if (name == "size")
            tag.closes = TagKind::Size;
        else if (name == "color")
            tag.closes = TagKind::Color;
        else if (name == "font")
            tag.closes = TagKind::Font;
        else if (name == "sprite" || name == "br")
            tag.type = Tag::Type::Ignored;
        else
            return std::nullopt;
        return tag;
    }

    // Stays unset when there is no equals sign, which lets the checks below tell a bare tag from
    // one with a value: bold with a value is refused, and so is color without one.
    std::optional<std::string_view> value;
    if (!rest.empty() && rest.front() == '=') {
        value = Unquote(rest.substr(1));
    } else if (name == "sprite" && Lower(rest.substr(0, 4)) == "name") {
        std::string_view attribute = Trim(rest.substr(4));
        if (attribute.empty() || attribute.front() != '=') return std::nullopt;
        value = Unquote(attribute.substr(1));
    } else if (!rest.empty() && !(name == "br" && rest == "/")) {
        // Stray text after the name makes it no tag; the slash of a self-closed br is the one
        // exception.
        return std::nullopt;
    }

    if (name == "b" && !value) {
        tag.type = Tag::Type::Open;
        tag.open.kind = TagKind::Bold;
    } else if (name == "br" && !value) {
        tag.type = Tag::Type::Break;
    } else if (name == "size" && value) {
        auto size = ParseSize(*value);
        if (!size) return std::nullopt;
        tag.type = Tag::Type::Open;
        tag.open = *size;
    } else if (name == "color" && value) {
        auto color = ParseColor(*value);
        if (!color) return std::nullopt;
        tag.type = Tag::Type::Open;
        tag.open.kind = TagKind::Color;
        tag.open.color = *color;
    } else if (name == "font" && value && !value->empty()) {
        tag.type = Tag::Type::Open;
        tag.open.kind = TagKind::Font;
        tag.open.font = std::string(*value);
    } else if (name == "sprite" && value && !value->empty()) {
        tag.type = Tag::Type::Sprite;
        tag.sprite = std::string(*value);
    } else {
        return std::nullopt;
    }
    return tag;
}

// Applies the open tags from outermost to innermost, so the inner colour, font or absolute size
// wins while percentages multiply. Size 50 with 120% inside gives 50 and a factor of 1.2, or 60
// units. An absolute size resets the factor, so percentages outside it no longer count. Starting
// from the whole stack is what brings the outer style back when a tag closes.
RichStyle StyleOf(const std::vector<OpenTag>& stack) {
    RichStyle style;
    for (const OpenTag& open : stack) {
        switch (open.kind) {
            case TagKind::Bold:
                style.bold = true;
                break;
            case TagKind::Size:
                if (open.percent) {
                    style.sizeFactor *= open.size;
                } else {
                    style.size = open.size;
                    style.sizeFactor = 1.0f;
                }
                break;
            case TagKind::Color:
                style.color = open.color;
                break;
            case TagKind::Font:
                style.font = open.font;
                break;
        }
    }
    return style;
}

}  // namespace

void RichText::AddText(char32_t codePoint, const RichStyle& style) {
    if (codePoint == U'\n') {
        AddBreak(style);
        return;
    }
    // Extends the last run while the style is the same, so a pair of tags around nothing doesn't
    // split the text.
    if (runs_.empty() || runs_.back().kind != RichRun::Kind::Text || runs_.back().style != style)
        runs_.push_back(RichRun{RichRun::Kind::Text, {}, {}, style});
    runs_.back().text.push_back(codePoint);
}

// Breaks are not merged: two newlines in a row give two runs, which keeps the blank line.
void RichText::AddBreak(const RichStyle& style) {
    runs_.push_back(RichRun{RichRun::Kind::LineBreak, {}, {}, style});
}

RichText RichText::Parse(std::string_view source) {
    RichText out;
    std::vector<OpenTag> stack;
    RichStyle style;
    std::string pending;
    // Reads style by reference, so it must run before a tag changes the style. Gathering bytes
    // first also lets DecodeUtf8 see multi-byte characters whole.
    auto flush = [&] {
        for (char32_t codePoint : DecodeUtf8(pending)) out.AddText(codePoint, style);
        pending.clear();
    };
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            // Stops at the next angle bracket of either kind. If that is another opening one, this
            // one is plain text and the later one gets its own try. A value therefore can't
            // contain either bracket, even in quotes.
            std::size_t end = source.find_first_of("<>", i + 1);
            if (end != std::string_view::npos && source[end] == '>') {
                if (auto tag = ParseTag(source.substr(i + 1, end - i - 1))) {
                    flush();
                    switch (tag->type) {
                        case Tag::Type::Open:
                            stack.push_back(tag->open);
                            break;
                        case Tag::Type::Close: {
                            auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const OpenTag& open) {
                                return open.kind == tag->closes;
                            });
                            // A reverse iterator's base is the element after the one it points to,
                            // so the base of the next one is the found element itself. With bold
                            // and then size open, closing bold erases index 0 and leaves size in
                            // force.
                            if (it != stack.rend()) stack.erase(std::next(it).base());
                            break;
                        }
                        case Tag::Type::Sprite:
                            out.runs_.push_back(RichRun{RichRun::Kind::Sprite, {}, tag->sprite, style});
                            break;
                        case Tag::Type::Break:
                            out.AddBreak(style);
                            break;
                        case Tag::Type::Ignored:
                            break;
                    }
                    style = StyleOf(stack);
                    i = end + 1;
                    continue;
                }
            }
        }
        // An opening bracket that starts no tag ends up here too: it alone is taken as text, and
        // the scan goes on with the byte after it.
        pending.push_back(source[i]);
        ++i;
    }
    flush();
    return out;
}

RichText RichText::Plain(std::string_view source) {
    RichText out;
    for (char32_t codePoint : DecodeUtf8(source)) out.AddText(codePoint, RichStyle{});
    return out;
}

// Run text is UTF-32, so its size is a count of code points, not of UTF-8 bytes.
int RichText::CharacterCount() const {
    int count = 0;
    for (const RichRun& run : runs_) {
        if (run.kind == RichRun::Kind::Text) count += static_cast<int>(run.text.size());
        if (run.kind == RichRun::Kind::Sprite) ++count;
    }
    return count;
}

std::string RichText::PlainText() const {
    std::string out;
    for (const RichRun& run : runs_) {
        if (run.kind == RichRun::Kind::Text) out += EncodeUtf8(run.text);
        if (run.kind == RichRun::Kind::LineBreak) out.push_back(' ');
    }
    return out;
}

}  // namespace nest

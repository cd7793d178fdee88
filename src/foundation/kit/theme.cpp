/*
 * Reads the kit's theme from a JSON file, checks it strictly and keeps it for the app. Get loads
 * it on first use through Load, which hands the file's text to Parse. Parse walks the fields with
 * VisitFields twice: first with a FieldReader that fills the theme, then with a collector of
 * names, against which the file's members are checked. Any fault is thrown as a ThemeError naming
 * the file, the field where there is one, and the reason, so no half-read theme is kept.
 */
#include "foundation/kit/theme.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"
#include "engine/render/prop_palette.h"
#include "foundation/kit/theme_error.h"

namespace nest {

namespace {

// Limits for a number in the file, in the theme's own units. The ends belong to the range: a
// kLength of 0 or 400 passes, 401 does not.
struct Range {
    float min, max;
};

constexpr Range kLength{0, 400};
constexpr Range kRadius{0, 200};
constexpr Range kLine{0, 40};
constexpr Range kOffset{-200, 200};
// The lower ends here and in kTextSize come from Theme, so a theme with too small a tap target or
// text fails to load.
constexpr Range kTarget{Theme::kMinTarget, 600};
constexpr Range kTextSize{Theme::kMinTextSize, 200};
constexpr Range kPicture{16, 400};
constexpr Range kSeconds{0, 5};
constexpr Range kFraction{0, 1};

/// Every field of the theme, once: `visit(path, field, range)` for numbers and points, and
/// `visit(path, colour)` for colours.
template <class Visit>
void VisitFields(Theme& t, Visit&& visit) {
    // The only list of field names: a theme member not visited here is neither read nor accepted
    // in the file. The order matters as well, since the first faulty field in it is the one
    // reported.
    auto& c = t.colors;
    // The pairs hold pointers, so although each pair is copied by the loop, the visit still writes
    // into `t`.
    for (auto [name, colour] : {std::pair{"cream", &c.cream},
                                {"creamShade", &c.creamShade},
                                {"creamLine", &c.creamLine},
                                {"cocoa", &c.cocoa},
                                {"cocoaSoft", &c.cocoaSoft},
                                {"white", &c.white},
                                {"dim", &c.dim},
                                {"shadow", &c.shadow},
                                {"gloss", &c.gloss},
                                {"badge", &c.badge},
                                {"badgeLine", &c.badgeLine},
                                {"track", &c.track},
                                {"trackLine", &c.trackLine},
                                {"fill", &c.fill},
                                {"fillLip", &c.fillLip},
                                {"pill", &c.pill},
                                {"pillLine", &c.pillLine},
                                {"header", &c.header},
                                {"knob", &c.knob},
                                {"knobLine", &c.knobLine},
                                {"ring", &c.ring},
                                {"ribbonLine", &c.ribbonLine}})
        visit(fmt::format("colors.{}", name), *colour);

    auto& b = t.buttons;
    for (auto [name, style] : {std::pair{"green", &b.green},
                               {"blue", &b.blue},
                               {"purple", &b.purple},
                               {"red", &b.red},
                               {"cream", &b.cream},
                               {"disabled", &b.disabled},
                               {"tab", &b.tab},
                               {"tabActive", &b.tabActive}}) {
        // Each style adds five colours, such as "buttons.green.face"; all of them are required for
        // every style.
        const std::string prefix = fmt::format("buttons.{}.", name);
        visit(prefix + "face", style->face);
        visit(prefix + "lip", style->lip);
        visit(prefix + "outline", style->outline);
        visit(prefix + "label", style->label);
        visit(prefix + "labelOutline", style->labelOutline);
    }

    auto& p = t.panel;
    visit("panel.cornerRadius", p.cornerRadius, kRadius);
    visit("panel.borderWidth", p.borderWidth, kLine);
    visit("panel.padding", p.padding, kLength);
    visit("panel.rimWidth", p.rimWidth, kLine);
    visit("panel.ribbonHeight", p.ribbonHeight, Range{60, 400});
    visit("panel.ribbonGap", p.ribbonGap, kLength);
    visit("panel.ribbonRise", p.ribbonRise, kLength);
    visit("panel.ribbonTextInset", p.ribbonTextInset, kLength);
    visit("panel.closeSize", p.closeSize, kTarget);
    // A point takes one range for both coordinates.
    visit("panel.closeOffset", p.closeOffset, kOffset);

    auto& n = t.button;
    visit("button.height", n.height, kTarget);
    visit("button.minWidth", n.minWidth, Range{Theme::kMinTarget, 1080});
    visit("button.cornerRadius", n.cornerRadius, kRadius);
    visit("button.borderWidth", n.borderWidth, kLine);
    visit("button.lipHeight", n.lipHeight, Range{0, 60});
    // Only its own limits are checked here; Parse compares it with lipHeight after the walk.
    visit("button.pressDepth", n.pressDepth, Range{0, 60});
    visit("button.padding", n.padding, kLength);
    visit("button.iconSize", n.iconSize, kPicture);
    visit("button.iconGap", n.iconGap, kLength);
    visit("button.glossInset", n.glossInset, Range{0, 60});
    visit("button.pressedShade", n.pressedShade, kFraction);
    visit("button.glossDepth", n.glossDepth, kFraction);
    visit("button.roundIcon", n.roundIcon, kFraction);

    auto& f = t.fonts;
    visit("fonts.title", f.title, kTextSize);
    visit("fonts.body", f.body, kTextSize);
    visit("fonts.caption", f.caption, kTextSize);
    visit("fonts.button", f.button, kTextSize);
    visit("fonts.counter", f.counter, kTextSize);
    visit("fonts.badge", f.badge, kTextSize);
    visit("fonts.titleOutline", f.titleOutline, Range{0, 20});
    visit("fonts.labelOutline", f.labelOutline, Range{0, 20});

    auto& s = t.shadow;
    visit("shadow.offset", s.offset, kOffset);
    visit("shadow.softness", s.softness, kRadius);
    visit("shadow.controlOffset", s.controlOffset, kOffset);
    visit("shadow.controlSoftness", s.controlSoftness, kRadius);

    visit("dimAlpha", t.dimAlpha, kFraction);

    auto& w = t.widgets;
    visit("widgets.cornerRadius", w.cornerRadius, kRadius);
    visit("widgets.lineWidth", w.lineWidth, kLine);
    visit("widgets.pillHeight", w.pillHeight, Range{Theme::kMinTextSize, 400});
    visit("widgets.pillIconSize", w.pillIconSize, kPicture);
    visit("widgets.pillPlusSize", w.pillPlusSize, kTarget);
    // Here and in the other text-bearing heights below, the floor is tied to the smallest text
    // size, with 10 to spare.
    visit("widgets.badgeSize", w.badgeSize, Range{Theme::kMinTextSize + 10, 200});
    visit("widgets.dotSize", w.dotSize, Range{10, 200});
    visit("widgets.progressHeight", w.progressHeight, Range{Theme::kMinTextSize + 10, 200});
    visit("widgets.tabHeight", w.tabHeight, kTarget);
    visit("widgets.switchSize", w.switchSize, kTarget);
    visit("widgets.cardHeaderHeight", w.cardHeaderHeight, Range{Theme::kMinTextSize + 10, 400});
    visit("widgets.rewardIconSize", w.rewardIconSize, kPicture);
    visit("widgets.countdownIconSize", w.countdownIconSize, kPicture);
    visit("widgets.pointerSize", w.pointerSize, kPicture);
    visit("widgets.ringSize", w.ringSize, kPicture);
    visit("widgets.spinnerSize", w.spinnerSize, kPicture);

    auto& m = t.motion;
    visit("motion.popupOpen", m.popupOpen, kSeconds);
    visit("motion.popupStartScale", m.popupStartScale, kFraction);
    visit("motion.popupClose", m.popupClose, kSeconds);
    visit("motion.popupEndScale", m.popupEndScale, kFraction);
    visit("motion.dimFade", m.dimFade, kSeconds);
    visit("motion.punchScale", m.punchScale, kFraction);
    visit("motion.punchSeconds", m.punchSeconds, kSeconds);
    // Read as a float like the rest; the popup's punch cuts it to an int, so 10.7 acts as 10.
    visit("motion.punchVibrato", m.punchVibrato, Range{1, 30});
    visit("motion.punchElasticity", m.punchElasticity, kFraction);
    // The floor is above zero because the spinner loops this time endlessly, and a turn must take
    // some time.
    visit("motion.spinnerTurn", m.spinnerTurn, Range{0.1f, 10});
    visit("motion.pointerTap", m.pointerTap, Range{0.1f, 10});
    visit("motion.pointerTravel", m.pointerTravel, kLength);
    visit("motion.ringScale", m.ringScale, Range{1, 4});
}

// Takes "#RRGGBB" or "#RRGGBBAA" and gives no value for anything else. Without the last two digits
// the colour is opaque; "#FFAA0080" has alpha 128 / 255, about 0.5.
std::optional<glm::vec4> ParseColour(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    auto rgb = PropPalette::ParseHex(std::string_view(text).substr(0, 7));
    if (!rgb) return std::nullopt;
    float alpha = 1.0f;
    if (text.size() == 9) {
        char* end = nullptr;
        const std::string digits = text.substr(7);
        const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
        // strtoul stops quietly at a bad digit and skips leading spaces and signs. The end test
        // catches "8G", the first-digit test " 8" and "+8".
        if (*end != '\0' || !std::isxdigit(static_cast<unsigned char>(digits[0]))) return std::nullopt;
        alpha = static_cast<float>(value) / 255.0f;
    }
    return glm::vec4(*rgb, alpha);
}

/// Reads the fields out of a parsed file, failing on the first fault.
class FieldReader {
public:
    // Keeps references only, so the parsed root and the path must outlive the reader, as they do
    // in Parse.
    FieldReader(const JsonValue& root, const std::string& path) : root_(root), path_(path) {}

    void operator()(const std::string& field, glm::vec4& colour) {
        const JsonValue& value = Find(field);
        const std::string* text = value.GetString();
        // A value that is no string and a string that is no colour both end up empty here and
        // share one message.
        auto parsed = text ? ParseColour(*text) : std::nullopt;
        if (!parsed)
            Fail(field,
                 fmt::format("expected a colour like \"#FFAA00\" or \"#FFAA0080\", got {}", Show(value)));
        colour = *parsed;
    }
    void operator()(const std::string& field, float& number, Range range) {
        number = Number(field, Find(field), range);
    }
    void operator()(const std::string& field, glm::vec2& point, Range range) {
        const JsonValue& value = Find(field);
        if (!value.IsArray() || value.Size() != 2)
            Fail(field, fmt::format("expected two numbers like [0, -12], got {}", Show(value)));
        // A bad coordinate is reported under the point's own field name.
        point = {Number(field, value.Items()[0], range), Number(field, value.Items()[1], range)};
    }

    /// Members that no field reads: a misspelt name would otherwise leave its field at the default.
    void RejectUnknown(const std::set<std::string>& leaves, const std::set<std::string>& groups) const {
        RejectUnknown(root_, "", leaves, groups);
    }

    // Never returns, which is why the callers go on to use their values without an else branch.
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        throw ThemeError(path_, field, reason);
    }

private:
    // Follows a dotted name one key at a time: "buttons.green.face" goes through "buttons" and
    // "green" to "face". Each step needs an object to look in.
    const JsonValue& Find(const std::string& field) const {
        const JsonValue* at = &root_;
        std::size_t start = 0;
        while (true) {
            const std::size_t dot = field.find('.', start);
            const std::string key =
                field.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            // Names the part that is wrong, not the whole field: if "panel" is a number, looking
            // up "panel.padding" has start at 6 and reports "panel". The root was already checked
            // by Parse, so start is past a dot here.
            if (!at->IsObject()) Fail(field.substr(0, start - 1), "expected an object, got " + Show(*at));
            at = at->Find(key);
            // Reported with the full name even when the whole group is absent.
            if (!at) Fail(field, "missing");
            if (dot == std::string::npos) return *at;
            start = dot + 1;
        }
    }

    float Number(const std::string& field, const JsonValue& value, Range range) const {
        auto number = value.GetDouble();
        if (!number) Fail(field, "expected a number, got " + Show(value));
        if (*number < range.min || *number > range.max)
            Fail(field, fmt::format("must be from {} to {}, got {}", FormatFloat(range.min),
                                    FormatFloat(range.max), value.Dump()));
        return static_cast<float>(*number);
    }

    // Strings and numbers are shown as written; other kinds only by name, so a large object does
    // not flood the message.
    static std::string Show(const JsonValue& value) {
        return value.IsString() || value.IsNumber() ? value.Dump() : value.KindName();
    }

    // Goes down through the groups, building the dotted name as it goes. A leaf is not entered, as
    // its contents were checked when it was read. Groups are known to be objects by now, because
    // reading their fields passed through them.
    void RejectUnknown(const JsonValue& object, const std::string& prefix,
                       const std::set<std::string>& leaves, const std::set<std::string>& groups) const {
        for (const auto& member : object.Members()) {
            const std::string field = prefix + member.key;
            if (leaves.count(field)) continue;
            if (!groups.count(field)) Fail(field, "unknown field");
            RejectUnknown(member.value, field + ".", leaves, groups);
        }
    }

    const JsonValue& root_;
    const std::string& path_;
};

// Empty until the first Get, which is how Get knows that it still has to load.
struct LoadedTheme {
    std::optional<Theme> theme;
};

}  // namespace

Theme Theme::Parse(std::string_view json, const std::string& path) {
    JsonError error;
    auto root = JsonValue::Parse(json, &error);
    if (!root) throw ThemeError(path, "", "not JSON: " + error.ToString());
    if (!root->IsObject())
        throw ThemeError(path, "", std::string("expected an object, got ") + root->KindName());

    Theme theme{};
    FieldReader reader(*root, path);
    VisitFields(theme, reader);
    // Needs both values, so it waits for the walk to end. Equal is allowed: a lip of 14 takes a
    // depth of 14 but not 16, as the held face would sink past the lip.
    if (theme.button.pressDepth > theme.button.lipHeight)
        reader.Fail("button.pressDepth", "must not be deeper than button.lipHeight");

    std::set<std::string> leaves, groups;
    // Ignores everything but the name. "buttons.green.face" becomes a leaf and adds the groups
    // "buttons" and "buttons.green"; "dimAlpha" has no dot and adds none.
    auto collect = [&](const std::string& field, auto&&...) {
        leaves.insert(field);
        for (std::size_t dot = field.find('.'); dot != std::string::npos; dot = field.find('.', dot + 1))
            groups.insert(field.substr(0, dot));
    };
    // VisitFields needs a theme to walk over; the collector leaves this one untouched.
    Theme scratch{};
    VisitFields(scratch, collect);
    // Comes after reading, so a misspelt field is first reported as missing under its right name;
    // this catches members the file has in excess.
    reader.RejectUnknown(leaves, groups);
    return theme;
}

Theme Theme::Load(const std::filesystem::path& path) {
    // Binary mode passes the bytes to the parser unchanged. Only a failed opening is reported
    // here; an empty file reaches Parse as empty text.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ThemeError(path.string(), "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

const Theme& Theme::Get(App& app) {
    auto& loaded = app.Static<LoadedTheme>();
    // If loading throws, the slot stays empty and the next call tries again. Once loaded, the file
    // is not read again, so later edits to it have no effect on this app.
    if (!loaded.theme) loaded.theme = Load(app.GetAssets().ContentDir() / "ui" / "theme.json");
    return *loaded.theme;
}

// For callers with no app at hand, such as SelectTab; it needs a current app.
const Theme& Theme::Get() {
    return Get(App::Current());
}

}  // namespace nest

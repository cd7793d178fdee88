/*
 * Turns the settings text into a filled `Settings`, or throws `SettingsError` at the first fault
 * it meets. `Load` reads the file and hands its text to `Parse`, which wraps each JSON object in a
 * `Section` and copies the checked members out. A section remembers the names it was asked for, so
 * `Done` has to come after the last read of its object: whatever was not asked for by then is
 * rejected as unknown. The small predicates at the top decide which characters and shapes a text
 * may have.
 */
#include "services/settings/settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/data/json.h"

namespace nest {

namespace {

/// A 128-bit hash in hexadecimal.
constexpr std::size_t kPasswordHashDigits = 32;

// True for an empty text as well, so the callers rely on a length check or on `Text` refusing
// empty texts.
bool AllOf(const std::string& text, const std::function<bool(char)>& allowed) {
    return std::all_of(text.begin(), text.end(), [&](char c) { return allowed(c); });
}
// The cast matters here and below: the `<cctype>` functions are undefined for negative values,
// which a plain `char` can hold for bytes above 127.
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool IsLowerAlnum(char c) {
    return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
}
// Spelt out because `std::isxdigit` would also take capitals: 'a' passes, 'A' does not.
bool IsLowerHex(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
}

/// Reads the members of one object of the file, each checked, naming a bad one by its path.
class Section {
public:
    // The object and the file path are held by reference, so the parsed JSON and the caller's path
    // must outlive the section. Only the member path is a copy.
    Section(const JsonValue& object, std::string path, const std::filesystem::path& file)
        : object_(object), path_(std::move(path)), file_(file) {
        // The root section has an empty path, so its message says "the file" instead of a field
        // name.
        if (!object_.IsObject()) Fail(path_.empty() ? "the file" : path_, "expected an object");
    }

    /// A text member that must be there and pass `check`, which names what it expects.
    std::string Text(const std::string& name, const std::function<bool(const std::string&)>& check = {},
                     const char* expected = "a text") {
        const JsonValue& value = Member(name);
        const std::string* text = value.GetString();
        if (!text) Fail(Path(name), fmt::format("expected {}, found {}", expected, value.KindName()));
        // An empty text fails even without a `check`. The message gives what was expected but not
        // the text found, so a mistyped key is not repeated in it.
        if (text->empty() || (check && !check(*text))) Fail(Path(name), fmt::format("expected {}", expected));
        return *text;
    }
    /// A text member that may be null (unset).
    std::string OptionalText(const std::string& name, const std::function<bool(const std::string&)>& check,
                             const char* expected) {
        // Null means unset, but the member itself must still be there, since `Member` throws when
        // it is missing. A text that is present goes through the same checks as a required one.
        if (Member(name).IsNull()) return {};
        return Text(name, check, expected);
    }
    int Integer(const std::string& name, int min, int max) {
        const JsonValue& value = Member(name);
        const auto number = value.GetInt64();
        // The range is compared on the 64-bit value, before the cast to `int`: a port of 70000 is
        // refused here and never narrowed. Both ends are allowed.
        if (!number || *number < min || *number > max)
            Fail(Path(name), fmt::format("expected a whole number from {} to {}", min, max));
        return static_cast<int>(*number);
    }
    // Asking for the child also marks it as read in this section. Paths grow with each level, so
    // "port" inside "server" is reported as "server.port".
    Section Child(const std::string& name) { return Section(Member(name), Path(name), file_); }
    const JsonValue& Raw(const std::string& name) { return Member(name); }
    std::string Path(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }

    /// Every member was read: a member nobody reads is a misspelt one.
    void Done() const {
        // Checks this object's own members only; a nested object needs a `Done` of its own.
        for (const auto& member : object_.Members())
            if (!read_.contains(member.key)) Fail(Path(member.key), "unknown field");
    }

    // Does not return, which is why callers can use the looked-up value right after a failed check
    // without another branch. A message reads like "settings.json: server.port: missing".
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        throw SettingsError(fmt::format("{}: {}: {}", file_.string(), field, reason));
    }

private:
    const JsonValue& Member(const std::string& name) {
        // Each lookup passes through here, so a name is recorded whichever reader asked for it.
        // Reading a name twice is harmless, as the names form a set.
        read_.insert(name);
        const JsonValue* value = object_.Find(name);
        if (!value) Fail(Path(name), "missing");
        return *value;
    }

    const JsonValue& object_;
    std::string path_;
    const std::filesystem::path& file_;
    std::set<std::string> read_;
};

// The scheme must be in lower case, and no blank, tab or line break may occur anywhere in the
// text.
bool IsWebAddress(const std::string& text) {
    return (text.starts_with("https://") || text.starts_with("http://")) &&
           text.find_first_of(" \t\r\n") == std::string::npos;
}

bool IsVersion(const std::string& text) {
    // True while the last character was a digit, so a dot is accepted only after a digit and the
    // text must end in one. "1.20.3" passes; "1..2", ".1", "1." and the empty text do not.
    bool digit = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c == '.' && digit) {
            digit = false;
        } else {
            return false;
        }
    }
    return digit;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& path) {
    // Binary mode hands the bytes to the parser without line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

Settings Settings::Parse(const std::string& text, const std::filesystem::path& path) {
    JsonError error;
    // Owns the tree that all the sections below refer to, so it has to stay alive until the end of
    // the function.
    const auto json = JsonValue::Parse(text, &error);
    if (!json) throw SettingsError(fmt::format("{}: not JSON: {}", path.string(), error.ToString()));

    Settings settings;
    Section root(*json, "", path);

    Section server = root.Child("server");
    settings.server.scheme = server.Text(
        "scheme", [](const std::string& s) { return s == "https" || s == "http"; }, "\"https\" or \"http\"");
    settings.server.host = server.Text(
        "host",
        [](const std::string& s) {
            return AllOf(s, [](char c) { return IsAlnum(c) || c == '.' || c == '-'; });
        },
        "a host name");
    settings.server.port = server.Integer("port", 1, 65535);
    settings.server.serverKey = server.Text(
        "serverKey", [](const std::string& s) { return s.size() == 12 && AllOf(s, IsAlnum); },
        "12 letters and digits");
    server.Done();

    Section ads = root.Child("ads");
    settings.ads.sdkKey = ads.Text(
        "sdkKey",
        [](const std::string& s) {
            return s.size() == 86 && AllOf(s, [](char c) { return IsAlnum(c) || c == '-' || c == '_'; });
        },
        "86 letters, digits, '-' and '_'");
    const auto adUnit = [](const std::string& s) { return s.size() == 16 && AllOf(s, IsLowerHex); };
    const char* adUnitExpected = "16 lower-case hexadecimal digits";
    settings.ads.interstitialAdUnitId = ads.Text("interstitialAdUnitId", adUnit, adUnitExpected);
    settings.ads.rewardedAdUnitId = ads.Text("rewardedAdUnitId", adUnit, adUnitExpected);
    settings.ads.bannerAdUnitId = ads.Text("bannerAdUnitId", adUnit, adUnitExpected);
    ads.Done();

    Section analytics = root.Child("analytics");
    // No check is given, so any text that is not empty is accepted.
    settings.analytics.productEnvironmentKey = analytics.Text("productEnvironmentKey");
    settings.analytics.productCollectUrl = analytics.Text("productCollectUrl", IsWebAddress, "a web address");
    settings.analytics.attributionAppToken = analytics.Text(
        "attributionAppToken", [](const std::string& s) { return s.size() == 12 && AllOf(s, IsLowerAlnum); },
        "12 lower-case letters and digits");
    // The milestone names are not fixed here. Building the section first proves that the member is
    // an object before its members are walked.
    Section events = analytics.Child("attributionEvents");
    // The loop asks for each key that exists, so no name can be left over and this section needs
    // no `Done`.
    for (const auto& member : analytics.Raw("attributionEvents").Members())
        settings.analytics.attributionEvents[member.key] = events.Text(
            member.key, [](const std::string& s) { return s.size() == 6 && AllOf(s, IsLowerAlnum); },
            "6 lower-case letters and digits");
    analytics.Done();

    Section social = root.Child("social");
    settings.social.appId = social.Text("appId");
    social.Done();

    Section links = root.Child("links");
    settings.links.storePage = links.Text("storePage", IsWebAddress, "a web address");
    settings.links.support = links.Text("support", IsWebAddress, "a web address");
    settings.links.privacy = links.Text("privacy", IsWebAddress, "a web address");
    links.Done();

    settings.version = root.Text("version", IsVersion, "dot-separated numbers");
    // A null leaves the hash empty.
    settings.debugPasswordHash = root.OptionalText(
        "debugPasswordHash",
        [](const std::string& s) { return s.size() == kPasswordHashDigits && AllOf(s, IsLowerHex); },
        "null or 32 lower-case hexadecimal digits");
    // Has to come last: called before the two reads above, it would report "version" as unknown.
    // The names of the sections count as read through `Child`.
    root.Done();
    return settings;
}

}  // namespace nest

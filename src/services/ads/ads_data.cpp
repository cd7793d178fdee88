/*
 * Parses the ads file and copies it into an `AdsData`, checking every value on the way. `Reader`
 * does the lookups, and the first problem ends the load with a `SettingsError`, so a caller never
 * receives partly filled data. Each member is required: the defaults in the struct do not stand in
 * for a missing one.
 */
#include "services/ads/ads_data.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/data/json.h"
#include "services/settings/settings.h"

namespace nest {

namespace {
/// Checked reads of the file's members, each failure naming the file and the field.
class Reader {
public:
    // Only references are kept, so the parsed JSON and the path must outlive the reader, as they
    // do in `Load`.
    Reader(const JsonValue& root, const std::filesystem::path& path) : root_(root), path_(path) {}

    // Never returning is what lets the callers dereference their pointer or optional straight
    // after the check.
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        throw SettingsError(fmt::format("{}: {}: {}", path_.string(), field, reason));
    }
    // `name` is the key to look up in `object`, while `field` is the full route to it for the
    // message, such as `banner` and `revenue.banner`.
    const JsonValue& Member(const JsonValue& object, const std::string& name,
                            const std::string& field) const {
        const JsonValue* value = object.Find(name);
        if (!value) Fail(field, "missing");
        return *value;
    }
    double Number(const JsonValue& object, const std::string& name, const std::string& field, double min,
                  double max) const {
        // Both limits are allowed values; a member that is not a number fails with the same
        // message as one out of range.
        const auto number = Member(object, name, field).GetDouble();
        if (!number || *number < min || *number > max)
            Fail(field, fmt::format("expected a number from {} to {}", min, max));
        return *number;
    }
    std::string Text(const JsonValue& object, const std::string& name, const std::string& field) const {
        const std::string* text = Member(object, name, field).GetString();
        // An empty text is refused just like a value of another type.
        if (!text || text->empty()) Fail(field, "expected a text");
        return *text;
    }
    const JsonValue& Root() const { return root_; }

private:
    const JsonValue& root_;
    const std::filesystem::path& path_;
};
}  // namespace

AdsData AdsData::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    JsonError error;
    const auto json = JsonValue::Parse(text.str(), &error);
    if (!json || !json->IsObject())
        throw SettingsError(fmt::format("{}: not a JSON object: {}", path.string(), error.ToString()));
    const Reader r(*json, path);
    const JsonValue& root = r.Root();

    AdsData data;
    data.loadSeconds = r.Number(root, "loadSeconds", "loadSeconds", 0, 60);
    // Loading may take 0 seconds, but an ad must play for at least 1; `HouseAdScreen` divides by
    // the length it is given.
    data.interstitialSeconds = r.Number(root, "interstitialSeconds", "interstitialSeconds", 1, 60);
    data.rewardedSeconds = r.Number(root, "rewardedSeconds", "rewardedSeconds", 1, 60);
    const double consent = r.Number(root, "consentDialogState", "consentDialogState", 0, 2);
    // The range check has already run, so the cast to int is defined and ends on a named state. A
    // value of 1.5 becomes 1, differs from the original and is refused.
    if (consent != static_cast<int>(consent)) r.Fail("consentDialogState", "expected 0, 1 or 2");
    data.consentDialogState = static_cast<ConsentDialogState>(static_cast<int>(consent));
    data.countryCode = r.Text(root, "countryCode", "countryCode");
    const JsonValue& revenue = r.Member(root, "revenue", "revenue");
    data.bannerRevenue = r.Number(revenue, "banner", "revenue.banner", 0, 10);
    data.interstitialRevenue = r.Number(revenue, "interstitial", "revenue.interstitial", 0, 10);
    data.rewardedRevenue = r.Number(revenue, "rewarded", "revenue.rewarded", 0, 10);

    const JsonValue& variables = r.Member(root, "variables", "variables");
    if (!variables.IsObject()) r.Fail("variables", "expected an object of texts");
    // The object may be empty, but each value in it must be a text that is not empty.
    for (const auto& member : variables.Members())
        data.variables[member.key] = r.Text(variables, member.key, "variables." + member.key);

    const JsonValue& ads = r.Member(root, "houseAds", "houseAds");
    if (!ads.IsArray() || ads.Size() == 0) r.Fail("houseAds", "expected a list of at least one ad");
    for (std::size_t i = 0; i < ads.Size(); ++i) {
        const JsonValue& ad = ads.Items()[i];
        // The index counts from 0, so a second ad without a headline is reported as
        // `houseAds[1].headline: missing`.
        const std::string field = fmt::format("houseAds[{}]", i);
        if (!ad.IsObject()) r.Fail(field, "expected an object");
        // The order must match the members of `HouseAd`. Braces evaluate from left to right, so
        // the first bad member is the one reported.
        data.houseAds.push_back(
            {r.Text(ad, "emoji", field + ".emoji"), r.Text(ad, "headline", field + ".headline"),
             r.Text(ad, "body", field + ".body"), r.Text(ad, "button", field + ".button")});
    }
    const JsonValue& lines = r.Member(root, "bannerLines", "bannerLines");
    if (!lines.IsArray() || lines.Size() == 0) r.Fail("bannerLines", "expected a list of at least one text");
    for (std::size_t i = 0; i < lines.Size(); ++i) {
        // List items have no key, so `Text` cannot read them and its check is repeated here.
        const std::string* line = lines.Items()[i].GetString();
        if (!line || line->empty()) r.Fail(fmt::format("bannerLines[{}]", i), "expected a text");
        data.bannerLines.push_back(*line);
    }
    return data;
}

}  // namespace nest

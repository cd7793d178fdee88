/*
 * Reads the configuration file, checks its members against a fixed table of names and kinds, and
 * returns the JSON as text for the server to store. The first wrong member stops the load with an
 * error, so a partly valid file yields nothing.
 */
#include "services/server/remote_config_seed.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "engine/data/json.h"
#include "engine/time/date_time.h"
#include "services/settings/settings.h"

namespace nest {

namespace {
enum class Kind { Bool, Date, Count, Text };

/// The fields the game reads of its remote configuration, and what each holds.
struct Field {
    std::string_view name;
    Kind kind;
};
// A field missing from this table is rejected as unknown, so a new one must be added here before
// the file may use it.
constexpr Field kFields[] = {
    {"eventFlipActivated", Kind::Bool},
    {"eventFlipStartDate", Kind::Date},
    {"eventFlipFreq", Kind::Count},
    {"eventFlipDuration", Kind::Count},
    {"eventHAActivated", Kind::Bool},
    {"eventHAStartDate", Kind::Date},
    {"eventHAFreq", Kind::Count},
    {"eventHADuration", Kind::Count},
    {"eventSeasonalActivated", Kind::Bool},
    {"eventSeasonalStartDate", Kind::Date},
    {"eventSeasonalFreq", Kind::Count},
    {"eventSeasonalDuration", Kind::Count},
    {"version", Kind::Text},
    {"forceVersion", Kind::Bool},
    {"allowAccountMigrate", Kind::Bool},
    {"holidayIAPsActivated", Kind::Bool},
};

// Returns null when the value fits and otherwise the reason, which `Load` places after the path
// and the field name.
const char* Check(const JsonValue& value, Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return value.IsBool() ? nullptr : "expected true or false";
        case Kind::Date: {
            const std::string* text = value.GetString();
            return text && DateTime::Parse(*text) ? nullptr
                                                  : "expected a date such as \"12/2/2021 12:00:00 AM\"";
        }
        case Kind::Count: {
            const auto number = value.GetInt64();
            // Both ends are allowed: 0 and 9999 pass, while -1 and 10000 are refused.
            return number && *number >= 0 && *number <= 9999 ? nullptr
                                                             : "expected a whole number from 0 to 9999";
        }
        case Kind::Text:
            return value.IsString() ? nullptr : "expected a text";
    }
    return nullptr;
}
}  // namespace

std::optional<std::string> RemoteConfigSeed::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as absent and is not an error.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    JsonError error;
    const auto json = JsonValue::Parse(text.str(), &error);
    if (!json) throw SettingsError(fmt::format("{}: not JSON: {}", path.string(), error.ToString()));
    if (!json->IsObject())
        throw SettingsError(fmt::format("{}: the file: expected an object", path.string()));
    // Walks the members that are present, so a field left out is not reported and an empty object
    // passes.
    for (const auto& member : json->Members()) {
        const Field* field = nullptr;
        for (const Field& f : kFields)
            if (f.name == member.key) field = &f;
        if (!field) throw SettingsError(fmt::format("{}: {}: unknown field", path.string(), member.key));
        if (const char* reason = Check(member.value, field->kind))
            throw SettingsError(fmt::format("{}: {}: {}", path.string(), member.key, reason));
    }
    // The text is written anew from the parsed value, so it need not match the file byte for byte.
    return json->Dump();
}

}  // namespace nest

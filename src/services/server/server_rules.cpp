/*
 * Turns a JSON file into the time limits that logins follow, or refuses it with a `SettingsError`.
 * One table of names, targets and ranges drives both the reading of fields and the search for
 * members that do not belong. The fields are compared with each other last, once each has passed
 * its own range.
 */
#include "services/server/server_rules.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/data/json.h"
#include "services/settings/settings.h"

namespace nest {

ServerRules ServerRules::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    JsonError error;
    const auto json = JsonValue::Parse(text.str(), &error);
    if (!json || !json->IsObject())
        throw SettingsError(fmt::format("{}: not a JSON object: {}", path.string(), error.ToString()));

    ServerRules rules;
    struct Field {
        const char* name;
        double* target;
        double min;
        double max;
    };
    // A new field needs one row here, since both loops below walk this table. The bounds
    // themselves are allowed: 60 passes for `sessionSeconds`, 59 does not.
    const Field fields[] = {
        {"sessionSeconds", &rules.sessionSeconds, 60, 86400 * 30},
        {"refreshSeconds", &rules.refreshSeconds, 60, 86400 * 365},
        {"refreshMarginSeconds", &rules.refreshMarginSeconds, 0, 3600},
    };
    for (const Field& field : fields) {
        const JsonValue* value = json->Find(field.name);
        const auto number = value ? value->GetDouble() : std::nullopt;
        // A missing field is an error too, so the struct's defaults never stand in for what the
        // file leaves out.
        if (!number || *number < field.min || *number > field.max)
            throw SettingsError(fmt::format("{}: {}: expected a number of seconds from {} to {}",
                                            path.string(), field.name, field.min, field.max));
        *field.target = *number;
    }
    for (const auto& member : json->Members()) {
        bool known = false;
        for (const Field& field : fields) known = known || member.key == field.name;
        if (!known) throw SettingsError(fmt::format("{}: {}: unknown field", path.string(), member.key));
    }
    if (rules.refreshSeconds < rules.sessionSeconds)
        throw SettingsError(
            fmt::format("{}: refreshSeconds: must not be shorter than sessionSeconds", path.string()));
    // The ranges overlap, so they cannot rule this out: a session of 600 with a margin of 900
    // passes both, yet every new session would already be due for renewal.
    if (rules.refreshMarginSeconds >= rules.sessionSeconds)
        throw SettingsError(
            fmt::format("{}: refreshMarginSeconds: must be shorter than sessionSeconds", path.string()));
    return rules;
}

}  // namespace nest

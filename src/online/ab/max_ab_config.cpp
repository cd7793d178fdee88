/*
 * Fetches experiment values through the ads service and writes them over the defaults in the run's
 * shared ABVariables. Each read tries the service first, then the value cached in the preferences,
 * and otherwise keeps what the variable already held; an answer from the service also refreshes
 * the cache. Every read adds a line to the debug text. The cohort event goes out last, because it
 * carries the experiment name read just before.
 */
#include "online/ab/max_ab_config.h"

#include <cctype>
#include <charconv>

#include "engine/core/app.h"
#include "engine/data/preferences.h"
#include "online/analytics/analytics.h"
#include "services/services.h"

namespace nest {

namespace {

constexpr const char* kFromCache = "fromCache :  ";
constexpr const char* kFromServer = "fromServer :  ";

/// A whole number with optional blanks around it and an optional sign; 0 for anything else.
int ParseWholeNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12a" parses as 12 but stops before the end, and a number too large
    // for int reports an error; either way the result is 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

void Report(const char* prefix, std::string_view key, std::string_view value) {
    std::string& debug = MaxABConfig::Variables().Debug;
    debug += '\n';
    debug += prefix;
    debug += key;
    debug += " : ";
    debug += value;
}

}  // namespace

ABVariables& MaxABConfig::Variables() {
    return App::Current().Static<ABVariables>();
}

std::string MaxABConfig::CacheKey(std::string_view remoteKey) {
    return "max" + std::string(remoteKey);
}

void MaxABConfig::ApplyABValues() {
    ABVariables& vars = Variables();
    vars.Debug.clear();
    // Has to come before the reads below, which ask the same service for its variables.
    GetServices().GetAds().LoadVariables();
    Mapvalue("inter_time", vars.InterTimer);
    Mapvalue("trustfund_group", vars.TrustFundGroup);
    vars.StarterPackGroup = 0;
    Mapvalue("ab_experiment_name", vars.ab_experiment_name);
    Analytics::DDNA_LogEvent_abcohort(vars.ab_experiment_name);
}

void MaxABConfig::Mapvalue(std::string_view sourceString, int& targetVariable) {
    Preferences& prefs = App::Current().GetPreferences();
    const std::string answer = GetServices().GetAds().GetVariable(sourceString, "");
    const char* prefix = kFromServer;
    if (answer.empty()) {
        // The present value is the fallback: inter_time stays at its default of 45 when neither
        // the service nor the cache has one.
        targetVariable = prefs.GetInt(CacheKey(sourceString), targetVariable);
        prefix = kFromCache;
    } else {
        targetVariable = ParseWholeNumber(answer);
        // The parsed number is cached, not the text, so an answer such as "abc" is remembered as
        // 0.
        prefs.SetInt(CacheKey(sourceString), targetVariable);
    }
    Report(prefix, sourceString, std::to_string(targetVariable));
}

void MaxABConfig::Mapvalue(std::string_view sourceString, std::string& targetVariable) {
    Preferences& prefs = App::Current().GetPreferences();
    const std::string answer = GetServices().GetAds().GetVariable(sourceString, "");
    const char* prefix = kFromServer;
    if (answer.empty()) {
        targetVariable = prefs.GetString(CacheKey(sourceString), targetVariable);
        prefix = kFromCache;
    } else {
        targetVariable = answer;
        prefs.SetString(CacheKey(sourceString), targetVariable);
    }
    Report(prefix, sourceString, targetVariable);
}

}  // namespace nest

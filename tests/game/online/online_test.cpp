/*
 * Brings up the app, services, save and first scene for the online tests, and turns the analytics
 * log back into data they can check. Events and EventNames both filter the parsed output of Lines,
 * while Int, Text and Flag read single parameters and return a fixed fallback instead of failing.
 */
#include "online_test.h"

#include "engine/data/data_folder.h"
#include "foundation/persistence/persistent_data.h"
#include "online/ads/ad_mgr.h"
#include "services/analytics/analytics_log.h"
#include "services/services.h"

namespace nest::testing {

// The services start before anything asks GetServices for them. StartServices is virtual, so a
// derived fixture can change the settings at this point without repeating the other steps.
void OnlineTest::SetUp() {
    AppTest::SetUp();
    StartServices();
    GetServices().GetProductAnalytics().StartSdk(GetServices().GetDevice().UniqueIdentifier());
    PersistentData::Load();
    LoadScene(1);
}

// The extra frame makes up for the truncated division: 1 second at a dt of 0.25 runs 5 frames, and
// 0 seconds still runs one.
void OnlineTest::For(double seconds, double dt) {
    Frames(static_cast<int>(seconds / dt) + 1, dt);
}

void OnlineTest::StartAds() {
    GetServices().GetAds().InitializeSdk();
    Frames(2);
    AdMgr::Instance().Init();
    For(1);
}

void OnlineTest::StartServices() {
    Services::Start();
}

std::vector<JsonValue> OnlineTest::Lines() const {
    std::vector<JsonValue> lines;
    // The log is read afresh on each call, so events written since the last call are included.
    // With no log yet, the result is empty.
    const auto text = app_->GetDataFolder().Read(AnalyticsLog::kFileName);
    if (!text) return lines;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        // A line that does not parse is skipped, and the rest are still returned.
        if (auto line = JsonValue::Parse(std::string_view(*text).substr(start, end - start)))
            lines.push_back(std::move(*line));
        // Steps over the newline. After a last line without one, start passes the end of the text
        // and the loop stops.
        start = end + 1;
    }
    return lines;
}

std::vector<JsonValue> OnlineTest::Events(const std::string& service, const std::string& name) const {
    std::vector<JsonValue> out;
    for (const JsonValue& line : Lines())
        if (Text(line, "service") == service && Text(line, "name") == name)
            out.push_back(*line.Find("params"));
    return out;
}

std::vector<std::string> OnlineTest::EventNames(const std::string& service) const {
    std::vector<std::string> out;
    for (const JsonValue& line : Lines())
        if (Text(line, "service") == service) out.push_back(Text(line, "name"));
    return out;
}

std::vector<std::string> OnlineTest::Keys(const JsonValue& params) {
    std::vector<std::string> keys;
    for (const auto& member : params.Members()) keys.push_back(member.key);
    return keys;
}

// A missing key and a value that is no integer both give -99999.
int OnlineTest::Int(const JsonValue& params, const char* key) {
    const JsonValue* value = params.Find(key);
    return value && value->GetInt64() ? static_cast<int>(*value->GetInt64()) : -99999;
}

std::string OnlineTest::Text(const JsonValue& params, const char* key) {
    const JsonValue* value = params.Find(key);
    return value && value->GetString() ? *value->GetString() : "<missing>";
}

// A missing key reads as false, so a false result does not prove that the flag was logged.
bool OnlineTest::Flag(const JsonValue& params, const char* key) {
    const JsonValue* value = params.Find(key);
    return value && value->GetBool().value_or(false);
}

}  // namespace nest::testing

/*
 * Runs the product, app and attribution analytics of a started app and checks what reaches the log
 * file they share in the data folder. Product and app events recorded too early are dropped, while
 * attribution events are held and written in order once that service starts. Lines() rereads the
 * file from the top, so an expected list covers all that the test has logged so far. The last test
 * fills the log until it rotates.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "service_test.h"
#include "services/analytics/analytics_log.h"
#include "services/analytics/analytics_product.h"

namespace nest {
namespace {

class AnalyticsServicesTest : public testing::ServiceTest {
protected:
    /// Each line of the analytics log as `service:name`, and the lines themselves.
    std::vector<std::string> Lines(std::vector<JsonValue>* parsed = nullptr) {
        // A log that does not exist yet reads as no lines, which lets a test assert that nothing
        // was written.
        std::ifstream in(dataDir_ / AnalyticsLog::kFileName);
        std::vector<std::string> names;
        std::string line;
        while (std::getline(in, line)) {
            const auto json = JsonValue::Parse(line);
            // EXPECT instead of ASSERT, because ASSERT needs a function returning void. A line
            // that is not JSON fails the test and is skipped, and the later ones are still read.
            EXPECT_TRUE(json && json->IsObject()) << line;
            if (!json) continue;
            names.push_back(*json->Find("service")->GetString() + ":" + *json->Find("name")->GetString());
            if (parsed) parsed->push_back(*json);
        }
        return names;
    }
};

TEST_F(AnalyticsServicesTest, EachServiceWritesItsEventsAsLinesOfTheAnalyticsLog) {
    S().GetProductAnalytics().RecordEvent(AnalyticsEvent("too_early"));  // dropped with a warning
    S().GetProductAnalytics().StartSdk(S().GetDevice().UniqueIdentifier());
    AnalyticsEvent purchase("transaction");
    purchase.Add("level", 3)
        .Add("gift", true)
        .Add("productsReceived", AnalyticsProduct().AddVirtualCurrency("Gems", "PREMIUM", 50).ToJson());
    S().GetProductAnalytics().RecordEvent(purchase);

    S().GetAppAnalytics().LogEvent("before_ready");  // dropped: the dependency check has not answered
    EXPECT_EQ(Await(S().GetAppAnalytics().CheckAndFixDependencies()), DependencyStatus::Available);
    S().GetAppAnalytics().LogEvent("taskid_5");

    std::vector<JsonValue> lines;
    // Four events were recorded and two remain: `too_early` and `before_ready` left no line.
    EXPECT_EQ(Lines(&lines), (std::vector<std::string>{"product:transaction", "app:taskid_5"}));
    // Compared as text, so the parameters must also keep the order in which they were added.
    EXPECT_EQ(
        lines[0].Find("params")->Dump(),
        R"({"level":3,"gift":true,"productsReceived":{"virtualCurrencies":[{"name":"Gems","type":"PREMIUM","amount":50}]}})");
    EXPECT_EQ(lines[1].Find("params")->Dump(), "{}");
}

TEST_F(AnalyticsServicesTest, AttributionEventsWaitForTheServiceAndGoOutInOrder) {
    Attribution& attribution = S().GetAttribution();
    attribution.TrackEvent({.token = "abc123"});
    attribution.TrackAdRevenue({.source = "house", .revenue = 0.01, .network = "House Ads"});
    attribution.TrackEvent({.token = "def456", .revenue = 4.99, .currency = "USD"});
    EXPECT_TRUE(Lines().empty());

    std::optional<AttributionRecord> reported;
    Lifetime listener;
    attribution.OnAttributionChanged.Add(listener, [&](const AttributionRecord& r) { reported = r; });
    attribution.Start({.appToken = S().GetSettings().analytics.attributionAppToken});
    // Tracked after the start, so it has to land behind the three events that were held.
    attribution.TrackEvent({.token = "ghi789"});
    std::vector<JsonValue> lines;
    EXPECT_EQ(Lines(&lines), (std::vector<std::string>{"attribution:abc123", "attribution:ad_revenue",
                                                       "attribution:def456", "attribution:ghi789"}));
    // The third line is `def456`. Its token became the name of the line and is not repeated in the
    // parameters.
    EXPECT_EQ(lines[2].Find("params")->Dump(), R"({"revenue":4.99,"currency":"USD"})");

    // The install's attribution comes a frame later, once per data folder.
    EXPECT_FALSE(reported);
    Frames(1);
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->network, "Organic");
    RestartDevice();
    reported.reset();
    Lifetime again;
    // The restart brought up new services, so the listener is added afresh. It must stay silent,
    // yet the attribution found on the first run can still be read.
    S().GetAttribution().OnAttributionChanged.Add(again, [&](const AttributionRecord& r) { reported = r; });
    S().GetAttribution().Start({.appToken = S().GetSettings().analytics.attributionAppToken});
    Frames(2);
    EXPECT_FALSE(reported);
    EXPECT_EQ(S().GetAttribution().GetAttribution()->network, "Organic");
}

TEST_F(AnalyticsServicesTest, TheLogIsCappedLikeTheGameLog) {
    S().GetProductAnalytics().StartSdk("player");
    const std::string filler(2000, 'x');
    // 2200 events of 2000 characters make at least 4.4 million bytes, enough to push the log
    // through three numbered files and show that a fourth is not kept.
    for (int i = 0; i < 2200; ++i)
        S().GetProductAnalytics().RecordEvent(AnalyticsEvent("filler").Add("text", filler));
    const auto logs = dataDir_ / "logs";
    EXPECT_LE(std::filesystem::file_size(logs / "analytics.jsonl"), AnalyticsLog::kMaxBytes);
    EXPECT_TRUE(std::filesystem::exists(logs / "analytics.1.jsonl"));
    EXPECT_TRUE(std::filesystem::exists(logs / "analytics.3.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(logs / "analytics.4.jsonl"));
}

}  // namespace
}  // namespace nest

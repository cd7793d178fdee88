/*
 * Checks that the shipped settings, server rules, remote configuration and ads load, and that a
 * wrong field is refused with a message naming the file, the field and the reason. The tests of
 * single settings start from the shipped file, change or remove one field and parse the text
 * again, so that this change is the one cause of a refusal. The test of the operator's seed writes
 * small files of its own.
 */
#include "services/settings/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/data/json.h"
#include "services/ads/ads_data.h"
#include "services/server/remote_config_seed.h"
#include "services/server/server_rules.h"

namespace nest {
namespace {

const std::filesystem::path kData = NEST_SOURCE_DATA_DIR;

// A file that cannot be opened gives an empty text, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SettingsTest, TheShippedFilesLoadAndKeepTheServerKey) {
    const Settings settings = Settings::Load(kData / "settings.json");
    EXPECT_EQ(settings.server.serverKey, "Tq5WemZc2Kux");
    EXPECT_EQ(settings.server.port, 443);
    // No debug password is set in the shipped file, which loads as an empty hash.
    EXPECT_TRUE(settings.debugPasswordHash.empty());
    // An exact count, so adding or removing an event in the shipped file means changing this
    // number too.
    EXPECT_EQ(settings.analytics.attributionEvents.size(), 24u);
    EXPECT_EQ(settings.analytics.attributionEvents.count("d15_retained"), 0u);
    EXPECT_NO_THROW(ServerRules::Load(kData / "server/server.json"));
    EXPECT_TRUE(RemoteConfigSeed::Load(kData / "server/global.json"));
    EXPECT_FALSE(AdsData::Load(kData / "services/ads.json").houseAds.empty());
}

/// One wrong value of the settings file, and what the message must say.
struct BadSetting {
    const char* section;  // empty: the top level
    const char* field;
    // A JSON value and not a string, so that a case can also give the wrong type, such as a number
    // for the host.
    JsonValue value;
    const char* message;
};

class BadSettingsTest : public ::testing::TestWithParam<BadSetting> {};

TEST_P(BadSettingsTest, AWrongValueNamesThePathTheFieldAndTheReason) {
    const BadSetting& bad = GetParam();
    auto json = *JsonValue::Parse(ReadFile(kData / "settings.json"));
    if (*bad.section) {
        // A copy is changed and then put back under its name; without the second step the document
        // would keep the old value.
        JsonValue section = *json.Find(bad.section);
        section.Set(bad.field, bad.value);
        json.Set(bad.section, section);
    } else {
        json.Set(bad.field, bad.value);
    }
    try {
        // The second argument is just the name used in messages. The text comes from memory, and
        // no file of that name is opened.
        Settings::Parse(json.Dump(), "data/settings.json");
        FAIL() << "accepted";
    } catch (const SettingsError& e) {
        EXPECT_STREQ(e.what(), bad.message);
    }
}

// Most cases break one rule at a time: the ad unit id has the right 16 digits but in upper case,
// and port 70000 is a whole number but above 65535. An unknown field is an error as well, so a
// misspelled name does not go unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadSettingsTest,
    ::testing::Values(
        BadSetting{"server", "serverKey", "short",
                   "data/settings.json: server.serverKey: expected 12 letters and digits"},
        BadSetting{"server", "port", 70000,
                   "data/settings.json: server.port: expected a whole number from 1 to 65535"},
        BadSetting{"server", "host", 5,
                   "data/settings.json: server.host: expected a host name, found a number"},
        BadSetting{"ads", "bannerAdUnitId", "0123456789ABCDEF",
                   "data/settings.json: ads.bannerAdUnitId: expected 16 lower-case hexadecimal digits"},
        BadSetting{"links", "storePage", "javascript:alert(1)",
                   "data/settings.json: links.storePage: expected a web address"},
        BadSetting{"links", "extra", "https://x.example", "data/settings.json: links.extra: unknown field"},
        BadSetting{"", "version", "1.x", "data/settings.json: version: expected dot-separated numbers"},
        // A password in the clear, a hash too short, and upper-case digits.
        BadSetting{
            "", "debugPasswordHash", "secret",
            "data/settings.json: debugPasswordHash: expected null or 32 lower-case hexadecimal digits"},
        BadSetting{
            "", "debugPasswordHash", "0123456789abcdef",
            "data/settings.json: debugPasswordHash: expected null or 32 lower-case hexadecimal digits"},
        BadSetting{
            "", "debugPasswordHash", "0123456789ABCDEF0123456789abcdef",
            "data/settings.json: debugPasswordHash: expected null or 32 lower-case hexadecimal digits"}));

TEST(SettingsTest, ADebugPasswordHashIsKeptAsWritten) {
    auto json = *JsonValue::Parse(ReadFile(kData / "settings.json"));
    // 32 lower-case digits, the one form besides null that the cases above leave open.
    json.Set("debugPasswordHash", "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Settings::Parse(json.Dump(), "s.json").debugPasswordHash, "0123456789abcdef0123456789abcdef");
}

TEST(SettingsTest, AMissingFieldOrABrokenFileIsNamed) {
    auto json = *JsonValue::Parse(ReadFile(kData / "settings.json"));
    JsonValue analytics = *json.Find("analytics");
    analytics.Erase("attributionAppToken");
    json.Set("analytics", analytics);
    EXPECT_THROW(
        {
            try {
                Settings::Parse(json.Dump(), "s.json");
            } catch (const SettingsError& e) {
                EXPECT_STREQ(e.what(), "s.json: analytics.attributionAppToken: missing");
                // Thrown on after its message is checked, because the EXPECT_THROW around it still
                // has to see the exception.
                throw;
            }
        },
        SettingsError);
    // Broken JSON and a file that is not there both arrive as the same exception type, so a caller
    // has one to catch.
    EXPECT_THROW(Settings::Parse("{", "s.json"), SettingsError);
    EXPECT_THROW(Settings::Load("/nonexistent/settings.json"), SettingsError);
}

TEST(SettingsTest, TheOperatorsSeedIsCheckedFieldByField) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "nest-seed-test.json";
    const auto check = [&](const std::string& text) -> std::string {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the seed is loaded. Each check overwrites the file of the one before.
        std::ofstream(file) << text;
        try {
            RemoteConfigSeed::Load(file);
            return "accepted";
        } catch (const SettingsError& e) {
            // The message starts with the path, a colon and a space. Cutting the length of the
            // path plus 2 leaves the part from the field name on.
            return std::string(e.what()).substr(file.string().size() + 2);
        }
    };
    // One field is enough: a seed need not name them all.
    EXPECT_EQ(check(R"({"eventFlipActivated":true})"), "accepted");
    EXPECT_EQ(check(R"({"eventFlipActivated":"yes"})"), "eventFlipActivated: expected true or false");
    EXPECT_EQ(check(R"({"eventFlipStartDate":"soon"})"),
              "eventFlipStartDate: expected a date such as \"12/2/2021 12:00:00 AM\"");
    EXPECT_EQ(check(R"({"eventHAFreq":-1})"), "eventHAFreq: expected a whole number from 0 to 9999");
    // The name lacks the `t` of `event`, and such a slip is reported, not ignored.
    EXPECT_EQ(check(R"({"evenFlipActivated":true})"), "evenFlipActivated: unknown field");
    EXPECT_EQ(check("[]"), "the file: expected an object");
    std::filesystem::remove(file);
    // A missing seed gives an empty result, whereas missing settings throw.
    EXPECT_FALSE(RemoteConfigSeed::Load(file));
}

}  // namespace
}  // namespace nest

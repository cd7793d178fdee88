/*
 * Follows the server variables from the stored object on the backend to the values the game reads.
 * ResultsProcessed tells the outcomes apart: -1 before any sync, 1 after a successful one and 0
 * after a failed one. Store writes the object on the server's side and Sync runs the fetch to its
 * end, so a test has to store first and sync second.
 */
#include "online/config/server_variables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../server/online_server_test.h"
#include "online/server/nakama_controller.h"

namespace nest {
namespace {

class ServerVariablesTest : public testing::OnlineServerTest {
protected:
    // The controller is initialised here, so each test starts with the login attempt finished and
    // calls Sync itself.
    void SetUp() override {
        OnlineServerTest::SetUp();
        Await(NakamaController::Instance().InitializeAsync());
    }
    void Sync() { Await(ServerVariables::Instance().SyncServerVarsAsync()); }
    void Store(const std::string& value) { Backend().PutSystemObject("global", "globalKey", value); }
};

TEST_F(ServerVariablesTest, TheOperatorsObjectReplacesTheRecordWhole) {
    EXPECT_EQ(ServerVariables::ResultsProcessed(), -1);
    // Comparing the JSON text covers every member that is serialised, with no need for a list of
    // them here.
    EXPECT_EQ(ToJson(ServerVariables::Vars()), ToJson(ServerVars{}));

    Sync();  // the shipped seed
    EXPECT_EQ(ServerVariables::ResultsProcessed(), 1);
    std::ifstream seed(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "server/global.json");
    const std::string seedText{std::istreambuf_iterator<char>(seed), {}};
    EXPECT_EQ(ToJson(ServerVariables::Vars()), ToJson(FromJson<ServerVars>(seedText)));
    EXPECT_TRUE(ServerVariables::Vars().allowAccountMigrate);

    // A key left out is empty, not the built-in default.
    Store(R"({"eventFlipActivated":true})");
    Sync();
    EXPECT_EQ(ServerVariables::ResultsProcessed(), 1);
    ServerVars expected;
    expected.eventFlipActivated = true;
    EXPECT_EQ(ToJson(ServerVariables::Vars()), ToJson(expected));
}

TEST_F(ServerVariablesTest, EveryFailureEndsInTheDefaults) {
    // Defaults differs from a plain ServerVars, which is what Vars holds before the first sync.
    ServerVars defaults = ServerVariables::Defaults();
    EXPECT_EQ(defaults.eventHAStartDate, "12/9/2021 12:00:00 AM");
    EXPECT_EQ(defaults.eventSeasonalFreq, 2);
    EXPECT_EQ(defaults.version, GetServices().GetSettings().version);
    EXPECT_FALSE(defaults.eventFlipActivated || defaults.forceVersion || defaults.allowAccountMigrate ||
                 defaults.holidayIAPsActivated);

    struct Case {
        const char* name;
        std::string stored;
        bool unreachable;
        const char* error;  // the error line it logs, if any
    };
    const Case cases[] = {
        {"nothing stored", "", false, nullptr},
        {"not JSON", "{\"version\":", false, "Unable to get server variables"},
        {"a member of the wrong kind", R"({"eventFlipActivated":"yes"})", false,
         "Unable to get server variables"},
        {"unreachable", R"({"eventFlipActivated":true})", true, "Unable to get server variables"},
    };
    for (const Case& c : cases) {
        // Each case begins with a good sync, so the 0 and the defaults checked below must come
        // from this case and not be left over from the one before.
        Store(R"({"eventFlipActivated":true})");
        Sync();
        ASSERT_EQ(ServerVariables::ResultsProcessed(), 1) << c.name;

        Store(c.stored);
        // The unreachable case stores a valid object, so only this switch can make its sync fail.
        Switches().SetFailing(ServiceName::Config, c.unreachable);
        if (c.error) ExpectError(c.error);
        Sync();  // never fails
        EXPECT_EQ(ServerVariables::ResultsProcessed(), 0) << c.name;
        EXPECT_EQ(ToJson(ServerVariables::Vars()), ToJson(defaults)) << c.name;
        // The switch is turned back because the next case needs a working sync first.
        Switches().SetFailing(ServiceName::Config, false);
    }
}

}  // namespace
}  // namespace nest

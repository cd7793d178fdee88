#include "online/server/nakama_controller.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "online/clock/network_time.h"
#include "online_server_test.h"
#include "services/service_error.h"

namespace nest {
namespace {

class NakamaControllerTest : public testing::OnlineServerTest {
protected:
    NakamaController& Controller() { return NakamaController::Instance(); }
    NakamaConnection& Connection() { return *Controller().GetConnection(); }
    Preferences& Prefs() { return GetApp().GetPreferences(); }
    std::string StoredToken() { return Prefs().GetString(NakamaConnection::SessionPrefName); }

    /// Logs in as the start-up chain does and waits for the account read it starts.
    void LogIn() {
        Await(Controller().InitializeAsync());
        WaitFor([&] { return Controller().Account.has_value(); });
    }
};

TEST_F(NakamaControllerTest, TheFirstLoginMakesTheAccountAndStoresTheDeviceAndTheSession) {
    LogIn();
    const std::string device = GetServices().GetDevice().UniqueIdentifier();
    EXPECT_EQ(Prefs().GetString(NakamaConnection::DeviceIdentifierPrefName), device);
    EXPECT_TRUE(Connection().Session->created);
    EXPECT_EQ(StoredToken(), Connection().Session->token);
    EXPECT_EQ(Controller().Account->userId, Connection().Session->userId);
    EXPECT_EQ(Controller().Account->deviceIds, std::vector<std::string>{device});
    EXPECT_TRUE(Connection().Socket->IsConnected());
    EXPECT_EQ(NetworkTime::ResultsProcessed(), -1);  // the login leaves the clock's mark alone

    // The token is a credential: the preference file is its owner's alone.
    struct stat info {};
    ASSERT_EQ(::stat(GetApp().GetDataFolder().Path(std::string(Preferences::kFileName)).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);

    EXPECT_EQ(&NakamaController::Instance(), &Controller());
    EXPECT_EQ(&Controller().GetScene(), &GetApp().GetScenes().Persistent());
}

TEST_F(NakamaControllerTest, ARestartReusesTheStoredSessionWhileItLasts) {
    LogIn();
    const std::string token = StoredToken();
    const std::string user = Connection().Session->userId;

    RestartDevice(3600);
    LogIn();
    EXPECT_EQ(Connection().Session->token, token) << "a device login would have issued a new token";
    EXPECT_EQ(Controller().Account->userId, user);
    EXPECT_TRUE(Connection().Socket->IsConnected());
}

TEST_F(NakamaControllerTest, AnExpiredSessionLogsInAgainWithTheStoredDeviceIdentifier) {
    LogIn();
    const std::string token = StoredToken();
    // An identifier stored by an earlier build wins over the device's own.
    Prefs().SetString(NakamaConnection::DeviceIdentifierPrefName, "0badc0de-0000-4000-8000-000000000001");

    RestartDevice(3 * 3600);
    LogIn();
    EXPECT_NE(StoredToken(), token);
    EXPECT_EQ(StoredToken(), Connection().Session->token);
    EXPECT_TRUE(Connection().Session->created);
    EXPECT_EQ(Controller().Account->deviceIds,
              std::vector<std::string>{"0badc0de-0000-4000-8000-000000000001"});
}

TEST_F(NakamaControllerTest, ASessionRenewedDuringPlayIsStoredForTheNextStart) {
    LogIn();
    const std::string token = StoredToken();
    GetApp().GetClock().Away(7200 - 60);  // inside the renewal margin before the session ends
    Await(Controller().RefreshAccount());
    const std::string renewed = StoredToken();
    EXPECT_NE(renewed, token);
    EXPECT_EQ(renewed, Connection().Session->token);

    RestartDevice(7200 + 600);  // the first token has ended, the renewed one has not
    LogIn();
    EXPECT_EQ(Connection().Session->token, renewed);
}

TEST_F(NakamaControllerTest, WithoutNetworkTheLoginFailsQuietlyAndTheTimeRequestReportsIt) {
    Switches().SetFailing(ServiceName::Server, true);
    ExpectError("Unable to Authenticate User");
    Await(Controller().InitializeAsync());  // does not throw
    EXPECT_EQ(NetworkTime::ResultsProcessed(), 0);
    EXPECT_EQ(Connection().Session, nullptr);
    EXPECT_TRUE(StoredToken().empty());

    // The line names the device only by its first characters: the identifier is a credential.
    const std::string device = GetServices().GetDevice().UniqueIdentifier();
    for (const std::string& line : GetApp().GetLog().ErrorLines()) {
        EXPECT_EQ(line.find(device), std::string::npos) << line;
        EXPECT_NE(line.find(DeviceIdentity::Mask(device)), std::string::npos) << line;
    }

    ExpectError("Unable to Authenticate User");
    EXPECT_THROW(Await(Controller().GetServerTime()), ServiceError);
    Frames(10);  // the account read that the login started fails too, with a warning only
    EXPECT_FALSE(Controller().Account.has_value());
}

TEST_F(NakamaControllerTest, TheServerTimeComesWithoutQuotesAndTheConfigurationAsStored) {
    LogIn();
    NetworkTime::ResultsProcessed() = 1;  // synchronised: no new login first
    const std::string token = Connection().Session->token;
    const std::string time = Await(Controller().GetServerTime());
    ASSERT_TRUE(DateTime::Parse(time)) << time;
    EXPECT_NEAR(SecondsBetweenExact(*DateTime::Parse(time), GetApp().GetClock().UtcNow()), 0.0, 0.02);
    EXPECT_EQ(time.find('"'), std::string::npos);
    EXPECT_EQ(Connection().Session->token, token);

    Backend().PutSystemObject("global", "globalKey", R"({"version":"9.9.9"})");
    EXPECT_EQ(Await(Controller().GetServerVar()), R"({"version":"9.9.9"})");
}

}  // namespace
}  // namespace nest

/*
 * Exercises the game server through its client: device and social logins, sessions, stored
 * objects, the server's time, the remote configuration and the failure switches. A call gives a
 * reply that is answered in a later frame, so the tests run frames through Await, or through
 * FailureOf when an error is expected. Expiry is reached by moving the app's clock forward, not by
 * waiting. The server's database lies outside the device's data folder, so a second device can
 * meet the data of the first.
 */
#include "services/server/game_server.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

#include "engine/data/json.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "service_test.h"
#include "services/server/remote_config_seed.h"
#include "services/server/server_rules.h"

namespace nest {
namespace {

/// A client of the stand-in server with the shipped settings, logged in as this device.
class GameServerTest : public testing::ServiceTest {
protected:
    // Makes a new client on each call, so sessions pass freely between clients in these tests.
    // With `autoRefresh` off, an expired session fails instead of being renewed.
    std::shared_ptr<GameServerClient> Client(bool autoRefresh = true) {
        return S().GetServer().CreateClient(S().GetSettings().server, autoRefresh);
    }
    ServerSessionPtr Login(const std::string& deviceId) {
        return Await(Client()->AuthenticateDevice(deviceId));
    }
    ServerSessionPtr LoginThisDevice() { return Login(S().GetDevice().UniqueIdentifier()); }

    // The empty field is the version. Left empty, the write makes no demand on what is already
    // stored; the tests that check versions set it afterwards.
    static StorageObjectWrite Object(const std::string& key, const std::string& value, ReadPermission read) {
        return {"savedata", key, value, {}, read, WritePermission::OwnerWrite};
    }
};

TEST_F(GameServerTest, ADeviceLoginMakesTheAccountOnceAndFindsItAfterwards) {
    auto first = LoginThisDevice();
    EXPECT_TRUE(first->created);
    EXPECT_FALSE(first->userId.empty());
    EXPECT_FALSE(first->IsExpired(GetApp().GetClock().UtcNow()));

    auto again = LoginThisDevice();
    EXPECT_FALSE(again->created);
    EXPECT_EQ(again->userId, first->userId);
    // The account is the same, but each login hands out a new token.
    EXPECT_NE(again->token, first->token);

    auto other = Login("another-device-0001");
    EXPECT_NE(other->userId, first->userId);

    // The `false` forbids making an account, so an unknown device is reported as not found. With
    // the default, as in the login above, it would get a new account.
    EXPECT_EQ(FailureOf(Client()->AuthenticateDevice("unknown-device-0002", false)),
              ServiceErrorCode::NotFound);
    // Refused for its form, before the question of whether such an account exists.
    EXPECT_EQ(FailureOf(Client()->AuthenticateDevice("short")), ServiceErrorCode::InvalidArgument);

    const ServerAccount account = Await(Client()->GetAccount(first));
    EXPECT_EQ(account.userId, first->userId);
    EXPECT_EQ(account.deviceIds, std::vector<std::string>{S().GetDevice().UniqueIdentifier()});
}

TEST_F(GameServerTest, OnlyTheServerKeyOfTheSettingsIsAccepted) {
    // A copy, so the wrong key reaches this client alone. Making the client succeeds; the refusal
    // comes with its first call.
    ServerSettings address = S().GetSettings().server;
    address.serverKey = "WrongKey1234";
    auto client = S().GetServer().CreateClient(address);
    EXPECT_EQ(FailureOf(client->AuthenticateDevice(S().GetDevice().UniqueIdentifier())),
              ServiceErrorCode::Unauthenticated);
}

TEST_F(GameServerTest, SessionsExpireAndRenewThemselvesWhileTheirRefreshTokenLasts) {
    auto client = Client();
    int refreshed = 0;
    Lifetime listener;
    client->OnSessionRefreshed.Add(listener, [&](const ServerSession&) { ++refreshed; });
    auto session = LoginThisDevice();
    const std::string firstToken = session->token;

    // A stored token restores the session without asking the server.
    auto restored = client->RestoreSession(session->token, session->refreshToken);
    // The result is there at once, without Await: the user and the expiry time come from the token
    // itself.
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->userId, session->userId);
    EXPECT_EQ(restored->expiresAt, session->expiresAt);
    // A text that is no token gives an empty result, not an exception.
    EXPECT_FALSE(client->RestoreSession("not a token"));

    // The lifetimes come from the shipped rules, so the test follows when they are changed.
    const ServerRules rules =
        ServerRules::Load(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "server/server.json");
    GetApp().GetClock().Away(rules.sessionSeconds + 1);
    EXPECT_TRUE(session->IsExpired(GetApp().GetClock().UtcNow()));
    EXPECT_TRUE(restored->IsExpired(GetApp().GetClock().UtcNow()));

    // Must come before the renewal below. The refresh token is still unused here, so the failure
    // can only come from this client not renewing sessions.
    EXPECT_EQ(FailureOf(Client(false)->GetAccount(restored)), ServiceErrorCode::Unauthenticated);
    // The client renews the session on the way and updates the same object, so `session` holds a
    // new token afterwards. `restored` is a separate object and keeps the old ones.
    EXPECT_EQ(Await(client->GetAccount(session)).userId, session->userId);
    EXPECT_NE(session->token, firstToken);
    EXPECT_FALSE(session->IsExpired(GetApp().GetClock().UtcNow()));
    EXPECT_EQ(refreshed, 1);
    // The old refresh token was used up by the renewal.
    EXPECT_EQ(FailureOf(client->GetAccount(restored)), ServiceErrorCode::Unauthenticated);

    // Counted from the renewal, this is past the life of the new refresh token as well. The call
    // fails and the listener is not called a second time.
    GetApp().GetClock().Away(rules.refreshSeconds + 1);
    EXPECT_EQ(FailureOf(client->GetAccount(session)), ServiceErrorCode::Unauthenticated);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(GameServerTest, DevicesAndSocialLoginsLinkAndUnlinkKeepingOneLoginPerAccount) {
    auto client = Client();
    auto mine = LoginThisDevice();
    auto theirs = Login("their-device-000001");
    // The part between the dots is the social id that the account shows once linked, here `4242`.
    const std::string socialToken = "sn1.4242.abcdef";

    Await(client->LinkSocial(theirs, socialToken));
    EXPECT_EQ(Await(client->GetAccount(theirs)).socialId, "4242");
    // A social login belongs to one account at a time, and theirs already has it.
    EXPECT_EQ(FailureOf(client->LinkSocial(mine, socialToken)), ServiceErrorCode::Conflict);
    EXPECT_EQ(FailureOf(client->AuthenticateSocial("not-a-social-token", false)),
              ServiceErrorCode::Unauthenticated);
    auto social = Await(client->AuthenticateSocial(socialToken, false));
    EXPECT_EQ(social->userId, theirs->userId);

    // Moving this device to the social login's account, as an account migration does.
    const std::string device = S().GetDevice().UniqueIdentifier();
    // This device is the only login of the account, and removing it would leave the account out of
    // reach.
    EXPECT_EQ(FailureOf(client->UnlinkDevice(mine, device)), ServiceErrorCode::InvalidArgument);
    // The device still belongs to the first account, so it has to be unlinked there before it can
    // be linked here.
    EXPECT_EQ(FailureOf(client->LinkDevice(social, device)), ServiceErrorCode::Conflict);
    // A made-up second login lets the real device go: with two logins on the account, the
    // unlinking that was refused above is now accepted.
    Await(client->LinkDevice(mine, "dummy-" + DeviceIdentity::NewGuid()));
    Await(client->UnlinkDevice(mine, device));
    Await(client->LinkDevice(social, device));
    EXPECT_EQ(LoginThisDevice()->userId, theirs->userId);
    // Their first device and this one.
    EXPECT_EQ(Await(client->GetAccount(social)).deviceIds.size(), 2u);

    Await(client->UnlinkSocial(social, socialToken));
    EXPECT_EQ(Await(client->GetAccount(social)).socialId, "");
    // The token itself is still valid but no longer leads to an account, hence NotFound here and
    // not the Unauthenticated that a malformed token gets.
    EXPECT_EQ(FailureOf(client->AuthenticateSocial(socialToken, false)), ServiceErrorCode::NotFound);
    EXPECT_EQ(FailureOf(client->UnlinkSocial(social, socialToken)), ServiceErrorCode::NotFound);
}

TEST_F(GameServerTest, StoredObjectsKeepTheirOwnerAndReadPermission) {
    auto client = Client();
    auto session = LoginThisDevice();
    const std::string owner = session->userId;
    const auto acks = Await(client->WriteStorageObjects(
        session, {Object("game", R"({"gems":5})", ReadPermission::OwnerRead),
                  Object("progress", R"({"Level":3})", ReadPermission::PublicRead)}));
    ASSERT_EQ(acks.size(), 2u);
    EXPECT_EQ(acks[0].userId, owner);
    // Each id is collection, key and owner, so a reader names whose storage is meant.
    const std::vector<StorageObjectId> both{{"savedata", "game", owner}, {"savedata", "progress", owner}};
    // The owner reads both, whatever their read permission.
    EXPECT_EQ(Await(client->ReadStorageObjects(session, both)).size(), 2u);

    // Another device of the same server is another player.
    SwitchDevice();
    // The first client belonged to the app that has just ended, so the second device makes its
    // own. The owner's id and the object ids are plain copies and remain usable.
    auto other = S().GetServer().CreateClient(S().GetSettings().server);
    auto stranger = Await(other->AuthenticateDevice(S().GetDevice().UniqueIdentifier()));
    ASSERT_NE(stranger->userId, owner);
    // An object the reader may not see is left out of the answer and does not fail the call: two
    // are asked for and one comes back.
    const auto seen = Await(other->ReadStorageObjects(stranger, both));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, "progress");
    EXPECT_EQ(seen[0].value, R"({"Level":3})");
    // Deleting is stricter than reading: another player's object is refused with an error.
    EXPECT_EQ(FailureOf(other->DeleteStorageObjects(stranger, {{"savedata", "game", owner}})),
              ServiceErrorCode::PermissionDenied);
    // A write always lands in the writer's own storage.
    Await(other->WriteStorageObjects(stranger, {Object("game", R"({"gems":0})", ReadPermission::OwnerRead)}));
    // The stranger now has a `game` of their own, but asking for the owner's still gives nothing.
    EXPECT_EQ(Await(other->ReadStorageObjects(stranger, {{"savedata", "game", owner}})).size(), 0u);
    EXPECT_EQ(Await(other->ReadStorageObjects(stranger, {{"savedata", "game", stranger->userId}}))[0].value,
              R"({"gems":0})");
}

TEST_F(GameServerTest, WritesCheckVersionsAndValuesAllOrNothing) {
    auto client = Client();
    auto session = LoginThisDevice();
    const auto first =
        Await(client->WriteStorageObjects(session, {Object("game", "{}", ReadPermission::OwnerRead)}));
    StorageObjectWrite onlyNew = Object("game", R"({"a":1})", ReadPermission::OwnerRead);
    // The star asks that nothing be stored under this key yet, and the first write has already put
    // an object there.
    onlyNew.version = "*";
    EXPECT_EQ(FailureOf(client->WriteStorageObjects(session, {onlyNew})), ServiceErrorCode::Conflict);
    StorageObjectWrite matching = Object("game", R"({"a":2})", ReadPermission::OwnerRead);
    // The write goes through only while the stored version is still this one. It then gets a new
    // version, so repeating the same write conflicts.
    matching.version = first[0].version;
    const auto second = Await(client->WriteStorageObjects(session, {matching}));
    EXPECT_NE(second[0].version, first[0].version);
    EXPECT_EQ(FailureOf(client->WriteStorageObjects(session, {matching})), ServiceErrorCode::Conflict);

    // One bad object stops the whole write.
    EXPECT_EQ(FailureOf(client->WriteStorageObjects(session,
                                                    {Object("other", R"({"b":1})", ReadPermission::OwnerRead),
                                                     Object("game", "[1,2]", ReadPermission::OwnerRead)})),
              ServiceErrorCode::InvalidArgument);
    // `other` was valid and came first in the refused write, so finding it here would mean that
    // the write had been half done. Only `game` comes back, with the value of the last accepted
    // write.
    const std::vector<StorageObjectId> ids{{"savedata", "other", session->userId},
                                           {"savedata", "game", session->userId}};
    const auto stored = Await(client->ReadStorageObjects(session, ids));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].value, R"({"a":2})");
}

TEST_F(GameServerTest, ServerTimeIsTheAppsUtcClockAsAQuotedText) {
    auto client = Client();
    auto session = LoginThisDevice();
    const auto serverTime = [&] {
        const std::string text = Await(client->Rpc(session, "servertime_js"));
        EXPECT_TRUE(text.size() > 2 && text.front() == '"' && text.back() == '"') << text;
        // Takes off the quote at each end: a text of 21 characters leaves the 19 from index 1 on.
        const auto time = DateTime::Parse(text.substr(1, text.size() - 2));
        EXPECT_TRUE(time) << text;
        // A text that cannot be read becomes the default time, which then fails the comparison
        // with the clock.
        return time.value_or(DateTime{});
    };
    const auto near = [&](DateTime time) {
        // The clock is read again after the reply has come, so a small difference is allowed.
        return std::abs(SecondsBetweenExact(time, GetApp().GetClock().UtcNow())) < 0.1;
    };
    EXPECT_TRUE(near(serverTime()));
    GetApp().GetClock().Away(3600);
    const DateTime later = serverTime();
    EXPECT_TRUE(near(later));
    // The test app's clock starts in the hour of 12, so one hour on reads 13.
    EXPECT_EQ(later.Hour(), 13);
    EXPECT_EQ(FailureOf(client->Rpc(session, "no_such_procedure")), ServiceErrorCode::NotFound);
}

TEST_F(GameServerTest, TheRemoteConfigurationIsTheOperatorsSeedForEveryPlayer) {
    auto client = Client();
    auto session = LoginThisDevice();
    // The empty owner addresses the server's own object, not one of a player.
    const auto objects = Await(client->ReadStorageObjects(session, {{"global", "globalKey", ""}}));
    ASSERT_EQ(objects.size(), 1u);
    const auto seed =
        RemoteConfigSeed::Load(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "server/global.json");
    ASSERT_TRUE(seed);
    // The seed is handed out character for character, not parsed and written anew.
    EXPECT_EQ(objects[0].value, *seed);
    EXPECT_EQ(objects[0].permissionRead, ReadPermission::PublicRead);
    const auto config = JsonValue::Parse(objects[0].value);
    ASSERT_TRUE(config && config->Find("version"));
    EXPECT_TRUE(config->Find("forceVersion")->IsBool());
    // Players cannot overwrite it: a write goes to their own storage.
    Await(client->WriteStorageObjects(session, {{"global", "globalKey", R"({"forceVersion":true})"}}));
    // Read again without an owner, it is still the seed.
    EXPECT_EQ(Await(client->ReadStorageObjects(session, {{"global", "globalKey", ""}}))[0].value, *seed);
}

/// Which calls each failure switch breaks: every one of the server, or only its part.
struct SwitchCase {
    ServiceName name;
    bool login, config, cloudRead, cloudWrite;
};

// The fixture already derives from the gtest base class, so it adds the parameter interface alone;
// TestWithParam would bring in that base a second time.
class GameServerSwitchTest : public GameServerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(GameServerSwitchTest, AFailingSwitchBreaksItsCallsWithANetworkError) {
    const SwitchCase& c = GetParam();
    auto client = Client();
    // The session is made before the switch is thrown, since a failing server would refuse this
    // login too.
    auto session = LoginThisDevice();
    S().GetSwitches().SetFailing(c.name, true);
    // Generic, because the replies carry different types. Where no failure is expected, Await
    // throws if one comes, and that fails the test.
    const auto expect = [&](auto reply, bool fails) {
        if (fails)
            EXPECT_EQ(FailureOf(reply), ServiceErrorCode::Network);
        else
            Await(reply);
    };
    expect(client->AuthenticateDevice(S().GetDevice().UniqueIdentifier()), c.login);
    expect(client->ReadStorageObjects(session, {{"global", "globalKey", ""}}), c.config);
    // Nothing has been saved under this id. A read that finds nothing still counts as a success,
    // so only a switch can make it fail.
    expect(client->ReadStorageObjects(session, {{"savedata", "game", session->userId}}), c.cloudRead);
    expect(client->WriteStorageObjects(session, {Object("game", "{}", ReadPermission::OwnerRead)}),
           c.cloudWrite);
    S().GetSwitches().SetFailing(c.name, false);
    // With the switch off again the same session works, so the failure left nothing behind.
    Await(client->ReadStorageObjects(session, {{"global", "globalKey", ""}}));
}

// The collection decides which switch applies: `global` follows Config and `savedata` follows
// Cloud, while Server breaks all four calls. Ads is the counter-check and breaks none.
INSTANTIATE_TEST_SUITE_P(Switches, GameServerSwitchTest,
                         ::testing::Values(SwitchCase{ServiceName::Server, true, true, true, true},
                                           SwitchCase{ServiceName::Config, false, true, false, false},
                                           SwitchCase{ServiceName::Cloud, false, false, true, true},
                                           SwitchCase{ServiceName::Ads, false, false, false, false}));

TEST_F(GameServerTest, ASwitchThrownBeforeTheAnswerStillCounts) {
    auto reply = Client()->AuthenticateDevice(S().GetDevice().UniqueIdentifier());
    // The call is already made, so the switch has to be looked at when the answer is due. The
    // reply also outlives the client pointer it came from.
    S().GetSwitches().SetFailing(ServiceName::Server, true);
    EXPECT_EQ(FailureOf(reply), ServiceErrorCode::Network);
}

TEST_F(GameServerTest, TheFilesHoldingSessionTokensAreTheOwnersAlone) {
    auto session = LoginThisDevice();
    // The game keeps its session in the preferences.
    GetApp().GetPreferences().SetString("server.session", session->token);
    ASSERT_TRUE(GetApp().GetPreferences().Save());
    for (const auto& file : {serverDir_ / "server.db", dataDir_ / "Preferences.json"}) {
        // The word `struct` is needed, because a function has the same name as the type.
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        // The mask drops the file type and keeps the permission bits: read and write for the
        // owner, nothing for group and others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
}

}  // namespace
}  // namespace nest

/*
 * Checks when the cloud game replaces the local one and when the local one may be uploaded. The
 * fixture logs in and loads the save, then works from both ends: it writes cloud objects straight
 * into the server's storage and reads back what the controller uploaded. A cloud game is three
 * objects, "game", "progress" and "otherdata", and the controller compares by the summary in
 * "progress". `CheckCloudData` has to finish before ordinary backups are let through, so most
 * tests call `Check` first. Uploads run over several frames, hence the waits on `Uploading`.
 */
#include "online/cloud/cloud_storage_controller.h"

#include <gtest/gtest.h>

#include "../server/online_server_test.h"
#include "engine/data/record.h"
#include "engine/time/clock.h"
#include "foundation/persistence/persistent_data.h"
#include "home/daydream/day_dream_save_data.h"
#include "online/cloud/other_data.h"
#include "online/server/nakama_controller.h"
#include "services/service_error.h"

namespace nest {
namespace {

class CloudStorageControllerTest : public testing::OnlineServerTest {
protected:
    void SetUp() override {
        OnlineServerTest::SetUp();
        LogIn();
    }
    // Login comes first, as the storage helpers need the session's user id, and the local save is
    // loaded after it.
    void LogIn() {
        Await(NakamaController::Instance().InitializeAsync());
        PersistentData::Load();
    }

    CloudStorageController& Cloud() { return CloudStorageController::Instance(); }
    PlayerData& Local() { return PersistentData::Data(); }
    std::string UserId() { return NakamaController::Instance().GetConnection()->Session->userId; }

    /// What the server holds under `key` of this player; empty when nothing.
    std::string Stored(const std::string& key) {
        const auto objects = Backend().Read(UserId(), {{"savedata", key, UserId()}});
        return objects.empty() ? std::string() : objects.front().value;
    }
    PlayerData StoredGame() { return FromJson<PlayerData>(Stored("game")); }
    CloudProgressData StoredSummary() { return FromJson<CloudProgressData>(Stored("progress")); }
    DayDreamSaveData StoredDayDream() {
        DayDreamSaveData record;
        // The daydream save is wrapped twice: "otherdata" is JSON, and its `dayDreamData` is a
        // text that holds JSON again, so it takes a second parse.
        const JsonValue json = *JsonValue::Parse(FromJson<OtherData>(Stored("otherdata")).dayDreamData);
        RecordReader reader;
        FromJsonValue(json, record, reader);
        return record;
    }

    /// Puts a cloud game on the server as another device of this account would have left it.
    void PutCloudGame(const PlayerData& game, CloudProgressData summary, const std::string& other = {}) {
        // The summary is written with public read, the game for its owner only. Without `other`
        // nothing is written to "otherdata", and an object already there stays as it was.
        std::vector<StorageObjectWrite> writes{
            {"savedata", "game", ToJson(game), {}, ReadPermission::OwnerRead, WritePermission::OwnerWrite},
            {"savedata",
             "progress",
             ToJson(summary),
             {},
             ReadPermission::PublicRead,
             WritePermission::OwnerWrite}};
        if (!other.empty())
            writes.push_back(
                {"savedata", "otherdata", other, {}, ReadPermission::OwnerRead, WritePermission::OwnerWrite});
        Backend().Write(UserId(), writes);
    }
    // The upgrades are numbered from 0, as only their count enters the summary.
    static PlayerData Game(int level, int upgrades, int gems) {
        PlayerData game;
        game.CurrentTaskListId = level;
        for (int i = 0; i < upgrades; ++i) game.PurchasedUpgrades.push_back(i);
        game.Gems = gems;
        return game;
    }
    // The timestamp is a fixed text. An upload writes a new one, so a summary that still has this
    // text was not uploaded again.
    static CloudProgressData Summary(const PlayerData& game, bool forceSync = false) {
        return {game.CurrentTaskListId, static_cast<int>(game.PurchasedUpgrades.size()), game.Gems,
                "3/1/2027 11:00:00 AM", forceSync};
    }
    static std::string OtherWithDayDream(bool unlocked) {
        DayDreamSaveData record;
        record.Unlocked = unlocked;
        record.Progress.push_back({.Id = 2, .UnlockedPieces = {0, 3}});
        return ToJson(OtherData{record.ToStoredJson()});
    }
    void Check(bool forceSync = false) { Await(Cloud().CheckCloudData(forceSync)); }
    // A backup that is held back starts no upload, so the wait ends and the stored game is
    // unchanged.
    void Backup(bool ignoreTimer) {
        PersistentData::Save(true, ignoreTimer);
        WaitFor([] { return !CloudStorageController::Uploading(); });
    }
};

TEST_F(CloudStorageControllerTest, ANewPlayerKeepsTheLocalGameAndMayBackUpAfterwards) {
    Local().Gems = 42;
    // Until the cloud has been checked, a backup could overwrite a better game there.
    EXPECT_FALSE(CloudStorageController::CanBackUp());
    Check();
    EXPECT_EQ(Local().Gems, 42);
    EXPECT_TRUE(CloudStorageController::CanBackUp());

    Backup(false);
    EXPECT_EQ(StoredGame().Gems, 42);
    EXPECT_EQ(Stored("game"), ToJson(Local()));
    EXPECT_EQ(StoredSummary().Gems, 42);
    EXPECT_FALSE(StoredSummary().ForceSync);
    EXPECT_FALSE(StoredDayDream().Unlocked);
}

TEST_F(CloudStorageControllerTest, TheCloudGameComesBackWhenItIsAheadOrTheServerAsksForIt) {
    struct Case {
        const char* name;
        int localLevel, localUpgrades;
        int cloudLevel, cloudUpgrades;
        bool serverForce, forceSync;
        bool restores;
    };
    // Level decides first, and upgrades count only at the same level: 12 against 10 restores at
    // level 5, but 20 against 0 does not when the local level is 6 to 5. A request from the server
    // or a migration overrides the comparison.
    const Case cases[] = {
        {"cloud a level ahead", 4, 7, 5, 0, false, false, true},
        {"same level, more upgrades in the cloud", 5, 10, 5, 12, false, false, true},
        {"same level, more upgrades here", 5, 12, 5, 10, false, false, false},
        {"in step", 5, 10, 5, 10, false, false, false},
        {"level ahead here", 6, 0, 5, 20, false, false, false},
        {"level ahead here, the server asks", 6, 0, 5, 20, true, false, true},
        {"in step, the server asks", 5, 10, 5, 10, true, false, true},
        {"level ahead here, an account migration", 6, 0, 5, 20, false, true, true},
    };
    for (const Case& c : cases) {
        RestartDevice();  // each case is a start of the game
        LogIn();
        Local() = Game(c.localLevel, c.localUpgrades, 10);
        // Writes the local game to the file without a backup, so the cloud game put there next is
        // the one compared.
        PersistentData::Save(false, false);
        const PlayerData cloud = Game(c.cloudLevel, c.cloudUpgrades, 777);
        PutCloudGame(cloud, Summary(cloud, c.serverForce), OtherWithDayDream(true));
        // Locked here and unlocked in the cloud, so the flag tells whether the feature saves came
        // along with the game.
        DayDreamSaveData::Load()->Unlocked = false;

        Check(c.forceSync);
        WaitFor([] { return !CloudStorageController::Uploading(); });
        EXPECT_EQ(Local().Gems, c.restores ? 777 : 10) << c.name;
        EXPECT_EQ(Local().CurrentTaskListId, c.restores ? c.cloudLevel : c.localLevel) << c.name;
        EXPECT_EQ(DayDreamSaveData::Load()->Unlocked, c.restores) << c.name;
        // The file holds what memory does.
        PlayerData saved;
        ASSERT_TRUE(PersistentData::LoadJson(PersistentData::kFileName, saved)) << c.name;
        EXPECT_EQ(ToJson(saved), ToJson(Local())) << c.name;
        // Only the server's request is answered with an upload, which clears it.
        EXPECT_EQ(StoredSummary().ForceSync, false) << c.name;
        // A restore by itself does not upload, not even one for a migration. The old timestamp is
        // gone in the two cases where the server asked.
        EXPECT_EQ(StoredSummary().Timestamp == "3/1/2027 11:00:00 AM", !c.serverForce) << c.name;
    }
}

// The order inside the restore matters: the feature saves must be in place before the answering
// upload collects its texts, or the new player's empty daydream save would replace the one in the
// cloud.
TEST_F(CloudStorageControllerTest, TheUploadThatClearsTheServersRequestCarriesTheRestoredFeatureSaves) {
    const PlayerData cloud = Game(3, 0, 777);
    PutCloudGame(cloud, Summary(cloud, true), OtherWithDayDream(true));
    Check();
    WaitFor([] { return !CloudStorageController::Uploading(); });
    EXPECT_FALSE(StoredSummary().ForceSync);
    EXPECT_EQ(StoredSummary().Gems, 777);
    const DayDreamSaveData uploaded = StoredDayDream();
    EXPECT_TRUE(uploaded.Unlocked);
    ASSERT_EQ(uploaded.Progress.size(), 1u);
    EXPECT_EQ(uploaded.Progress[0].UnlockedPieces, (std::vector<int>{0, 3}));
}

TEST_F(CloudStorageControllerTest, MissingOrDamagedCloudTextsLeaveWhatTheyWouldReplace) {
    DayDreamSaveData::Load()->Unlocked = true;
    const PlayerData cloud = Game(3, 0, 777);

    // No feature saves in the cloud: the game comes back, the daydream save stays.
    PutCloudGame(cloud, Summary(cloud));
    Check();
    EXPECT_EQ(Local().Gems, 777);
    EXPECT_TRUE(DayDreamSaveData::Load()->Unlocked);

    const auto put = [&](const std::string& key, const std::string& value) {
        Backend().Write(
            UserId(), {{"savedata", key, value, {}, ReadPermission::OwnerRead, WritePermission::OwnerWrite}});
    };
    struct Case {
        const char* name;
        std::string key, value;
        bool gameComesBack;
    };
    const Case cases[] = {
        {"a damaged game", "game", R"({"Gems":"many"})", false},
        {"a damaged summary", "progress", R"({"Level":[5]})", false},
        {"a damaged daydream save", "otherdata", ToJson(OtherData{R"({"Unlocked":3})"}), true},
        {"feature saves that are no JSON", "otherdata", ToJson(OtherData{"{"}), true},
    };
    for (const Case& c : cases) {
        // A sound cloud game goes up first and one object is then overwritten, so a row fails for
        // its own damage and not for what the row before left behind.
        PutCloudGame(cloud, Summary(cloud), OtherWithDayDream(false));
        put(c.key, c.value);
        Local() = Game(1, 0, 10);
        DayDreamSaveData::Load()->Unlocked = true;
        ExpectError("Failed to read JSON from Cloud");
        Check();
        // Damage to the game or the summary keeps the local game, 10 gems. Damage to the feature
        // saves costs just those: the game still comes back with 777. In both cases the check
        // counts as done and backups may go on.
        EXPECT_EQ(Local().Gems, c.gameComesBack ? 777 : 10) << c.name;
        EXPECT_TRUE(DayDreamSaveData::Load()->Unlocked) << c.name;
        EXPECT_TRUE(CloudStorageController::CanBackUp()) << c.name;
    }

    // The summary stays and still claims to be ahead, but there is no game behind it, so the local
    // one is kept.
    Backend().Delete(UserId(), {{"savedata", "game", UserId()}});
    Local() = Game(1, 0, 10);
    ExpectError("there is no cloud game");
    Check();
    EXPECT_EQ(Local().Gems, 10);
}

TEST_F(CloudStorageControllerTest, AFailedCheckHoldsEveryBackupButTheOnesThatMustReplaceTheCloudGame) {
    const PlayerData cloud = Game(8, 3, 777);
    PutCloudGame(cloud, Summary(cloud));
    Switches().SetFailing(ServiceName::Cloud, true);
    EXPECT_THROW(Check(), ServiceError);
    // The service works again before the backup is tried, so what holds the backup is the failed
    // check and not the failing service.
    Switches().SetFailing(ServiceName::Cloud, false);

    Local().Gems = 5;
    Backup(true);  // even forced: the cloud game may be the better one
    EXPECT_EQ(StoredGame().Gems, 777);

    // Declares the local game the one to keep, which lifts the hold without another check.
    CloudStorageController::KeepLocalGame();  // a reset
    Backup(true);
    EXPECT_EQ(StoredGame().Gems, 5);
}

TEST_F(CloudStorageControllerTest, UnforcedBackupsWaitAMinuteAfterTheLastUpload) {
    Check();
    Local().Gems = 1;
    Backup(false);
    EXPECT_EQ(StoredGame().Gems, 1);

    // 1800 frames are 30 s, half the cooldown. Forcing ignores the timer but also restarts it: 59
    // s later an unforced backup still waits, although 89 s have passed since the first upload.
    // Two more seconds make 61, and it goes through.
    Frames(30 * 60);  // half a minute of play
    Local().Gems = 2;
    Backup(false);
    EXPECT_EQ(StoredGame().Gems, 1) << "on cooldown";
    Backup(true);
    EXPECT_EQ(StoredGame().Gems, 2);

    Frames(59 * 60);
    Local().Gems = 3;
    Backup(false);
    EXPECT_EQ(StoredGame().Gems, 2) << "the forced upload restarted the cooldown";
    Frames(2 * 60);
    Backup(false);
    EXPECT_EQ(StoredGame().Gems, 3);
}

TEST_F(CloudStorageControllerTest, UploadsGoInOrderEachWithTheTextsOfItsRequest) {
    Check();
    // The texts are taken when the save is requested, so the changes made right after it do not
    // reach the upload already under way.
    Local().Gems = 1;
    DayDreamSaveData::Load()->Unlocked = true;
    PersistentData::Save(true, true);
    // What changes while the upload runs belongs to the next one.
    Local().Gems = 50;
    DayDreamSaveData::Load()->Unlocked = false;
    WaitFor([] { return !CloudStorageController::Uploading(); });
    EXPECT_EQ(StoredGame().Gems, 1);
    EXPECT_EQ(StoredSummary().Gems, 1);
    EXPECT_TRUE(StoredDayDream().Unlocked);

    // Three requests, one frame apart, queue up behind each other. The last one wins with 4, and
    // the 60 set afterwards stays local. The daydream save is locked by now, since it changed
    // before these requests.
    for (int gems : {2, 3, 4}) {
        Local().Gems = gems;
        PersistentData::Save(true, true);
        Frames(1);
        EXPECT_TRUE(CloudStorageController::Uploading());
    }
    Local().Gems = 60;
    WaitFor([] { return !CloudStorageController::Uploading(); });
    EXPECT_EQ(StoredGame().Gems, 4);
    EXPECT_EQ(StoredSummary().Gems, 4);
    EXPECT_FALSE(StoredDayDream().Unlocked);
}

TEST_F(CloudStorageControllerTest, OtherPlayersSummariesArePublic) {
    Check();
    Local() = Game(6, 2, 30);
    Backup(true);
    // The id is kept before the device is switched, because `UserId` then answers for the new
    // player.
    const std::string first = UserId();

    SwitchDevice();
    LogIn();
    const std::optional<CloudProgressData> summary = Await(Cloud().GetCloudProgressData(first));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->Level, 6);
    EXPECT_EQ(summary->RoomProgress, 2);
    EXPECT_EQ(summary->Gems, 30);
    // The second player has not backed up yet, so the answer is an empty optional and not a
    // summary of zeros.
    EXPECT_FALSE(Await(Cloud().GetCloudProgressData(UserId())).has_value());
}

}  // namespace
}  // namespace nest

/*
 * Sends the game, its summary and the feature saves to the server as three objects, and restores
 * them at start-up when the cloud is ahead. `SaveToCloud` applies the gates, `Save` leaves the
 * texts in a single waiting slot, and one routine empties that slot. `CheckCloudData` reads the
 * small summary first and fetches the full game only if it decides to restore. Both directions
 * meet in the shared `canBackUp` flag, which stays down until a check has run through or
 * `KeepLocalGame` is called.
 */
#include "online/cloud/cloud_storage_controller.h"

#include <exception>

#include <fmt/format.h>

#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/time/clock.h"
#include "foundation/persistence/persistent_data.h"
#include "online/cloud/cloud_other_data_controller.h"
#include "online/cloud/other_data.h"
#include "online/server/nakama_controller.h"
#include "services/service_error.h"

namespace nest {

namespace {
double GameTime() {
    return App::Current().GetClock().GameTime();
}

std::string Join(const std::vector<StorageObjectAck>& acks, std::string_view separator) {
    std::string text;
    for (const StorageObjectAck& ack : acks) {
        if (!text.empty()) text += separator;
        text += fmt::format("{}/{} of {} (version {})", ack.collection, ack.key, ack.userId, ack.version);
    }
    return text;
}

/// A record read whole; nothing (with an error line) when the text is not that record. Our own
/// client wrote it, so a member of the wrong kind means damage, not an older build.
template <class T>
std::optional<T> ReadRecord(const std::string& text) {
    ReadResult<T> read = ReadJson<T>(text);
    // A result that is not Ok and has no parse error carries at least one warning, which the
    // `front()` below relies on.
    if (read.Ok()) return std::move(read.value);
    LogError("Failed to read JSON from Cloud : {}",
             read.parseError ? read.parseError->ToString() : read.warnings.front());
    return std::nullopt;
}
}  // namespace

void CloudStorageController::SetConnection() {
    State& state = S();
    if (!state.connection) state.connection = NakamaController::Instance().GetConnection();
}

NakamaConnection& CloudStorageController::Connection() {
    NakamaConnection* connection = S().connection;
    // During an upload this exception ends as a warning in the log; during the start-up check it
    // passes on to the caller.
    if (!connection || !connection->Client)
        throw ServiceError(ServiceErrorCode::Unavailable, "the game server was never connected");
    return *connection;
}

void CloudStorageController::KeepLocalGame() {
    S().canBackUp = true;
}

void CloudStorageController::SaveToCloud(const std::string& data, bool ignoreTimer) {
    SetConnection();
    State& state = S();
    if (!state.connection) {
        LogInfo("Nakama: Cloud Save not loaded");
        return;
    }
    if (!state.canBackUp) {
        LogInfo("Nakama: Cloud Save waits for a successful cloud check");
        return;
    }
    // `ignoreTimer` lifts only this cool-down; the connection and the successful check are
    // required even for a forced backup.
    if (GameTime() < state.nextSaveTime && !ignoreTimer) {
        LogInfo("Nakama: Cloud Save on cooldown");
        return;
    }
    Save(data);
}

void CloudStorageController::Save(const std::string& saveGame) {
    State& state = S();
    // Overwrites a waiting upload. If A is being sent while B and then C are requested, B is
    // dropped and C goes next.
    state.pending =
        Upload{saveGame, PersistentData::CreateProgressSave(), CloudOtherDataController::CreateOtherData()};
    // The running loop looks at the slot again after each upload, so it will pick this one up.
    if (state.uploading) return;
    // Raised before the routine starts, so that another `Save` cannot start a second loop and let
    // uploads overlap.
    state.uploading = true;
    App::Current().Host().StartRoutine(SendUploads());
}

Routine<> CloudStorageController::SendUploads() {
    State& state = S();
    while (state.pending) {
        Upload upload = std::move(*state.pending);
        // Emptied before the wait, because a `Save` made during the upload refills the slot and
        // must not be erased afterwards.
        state.pending.reset();
        co_await SendUpload(std::move(upload));
    }
    // Reached even after a failed upload, since `SendUpload` catches standard exceptions;
    // otherwise the flag would stay up and later saves would only wait.
    state.uploading = false;
}

Routine<> CloudStorageController::SendUpload(Upload upload) {
    const double start = GameTime();
    std::vector<StorageObjectAck> acks;
    std::optional<std::string> failure;
    try {
        // The game goes before its summary, so a failure here cannot leave a new summary
        // describing a game that was not stored. The writes are separate requests: if a later one
        // fails, the earlier objects stay written.
        acks = co_await Write(KeyName, std::move(upload.game), ReadPermission::OwnerRead);
        co_await Write(ProgressKeyName, std::move(upload.progress), ReadPermission::PublicRead);
        co_await Write(OtherKeyName, std::move(upload.other), ReadPermission::OwnerRead);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure) {
        // Returns without moving `nextSaveTime`, so a failed upload starts no new cool-down and
        // the next backup can try again.
        LogWarning("Nakama: Cloud Save failed: {}", *failure);
        co_return;
    }
    LogInfo("Stored objects: [{}]", Join(acks, ",\n  "));
    LogInfo("Successfully stored objects: [{}]", Join(acks, ",\n   "));
    LogInfo("Nakama: Saved data to cloud {}s", GameTime() - start);
    // Counted from completion, not from the request: an upload finished at game time 200 holds
    // unforced backups until 260.
    S().nextSaveTime = GameTime() + kSaveDelay;
}

Reply<std::vector<StorageObjectAck>> CloudStorageController::Write(std::string key, std::string value,
                                                                   ReadPermission read) {
    NakamaConnection& connection = Connection();
    std::vector<StorageObjectWrite> writes{StorageObjectWrite{
        CollectionName, std::move(key), std::move(value), {}, read, WritePermission::OwnerWrite}};
    return connection.Client->WriteStorageObjects(connection.Session, std::move(writes));
}

Routine<std::string> CloudStorageController::TryGetCloudData(std::string key, std::string userId) {
    SetConnection();
    NakamaConnection& connection = Connection();
    // Only the player's own id needs a session here; a given `userId` is used as it is. The
    // summary can be read for other players because it is written with public read permission.
    if (userId.empty()) {
        if (!connection.Session) throw ServiceError(ServiceErrorCode::Unauthenticated, "nobody is logged in");
        userId = connection.Session->userId;
    }
    std::vector<StorageObjectId> ids{StorageObjectId{CollectionName, std::move(key), std::move(userId)}};
    std::vector<StorageObject> objects =
        co_await connection.Client->ReadStorageObjects(connection.Session, ids);
    co_return objects.empty() ? std::string() : objects.back().value;
}

Routine<std::optional<CloudProgressData>> CloudStorageController::GetCloudProgressData(std::string userId) {
    const std::string text = co_await TryGetCloudData(ProgressKeyName, std::move(userId));
    if (text.empty()) {
        LogWarning("No cloud data available yet...");
        co_return std::nullopt;
    }
    co_return ReadRecord<CloudProgressData>(text);
}

// The level decides first, and upgrades count only when levels are equal. Local level 5 with 2
// upgrades is not behind cloud level 4 with 9, but is behind cloud level 5 with 3. A full tie
// keeps the local game unless a sync is forced; gems and timestamp play no part.
bool CloudStorageController::CloudIsAhead(const CloudProgressData& cloud, bool forceSync) {
    if (forceSync) return true;
    const PlayerData& local = PersistentData::Data();
    if (local.CurrentTaskListId != cloud.Level)
        return local.CurrentTaskListId < cloud.Level || cloud.ForceSync;
    return static_cast<int>(local.PurchasedUpgrades.size()) < cloud.RoomProgress || cloud.ForceSync;
}

Routine<> CloudStorageController::CheckCloudData(bool forceSync) {
    SetConnection();
    const double start = GameTime();
    // A server failure leaves this routine before `KeepLocalGame`, so it does not release backups
    // and the cloud game is not overwritten unseen.
    const std::string text = co_await TryGetCloudData(ProgressKeyName, "");
    // From here on the comparison has been made: whatever it decides, the device's game may go up.
    if (text.empty()) {
        LogWarning("No cloud data available yet...");
        KeepLocalGame();
        co_return;
    }
    const std::optional<CloudProgressData> cloud = ReadRecord<CloudProgressData>(text);
    if (!cloud || !CloudIsAhead(*cloud, forceSync)) {
        if (cloud) LogInfo("Nakama: Cloud data and Local data in sync");
        KeepLocalGame();
        co_return;
    }

    LogWarning("Nakama: Cloud data and Local data MISMATCH. Restoring cloud data");
    const std::string game = co_await TryGetCloudData(KeyName, "");
    std::optional<PlayerData> restored;
    if (game.empty())
        LogError("Failed to read JSON from Cloud: there is no cloud game");
    else
        restored = ReadRecord<PlayerData>(game);
    if (!restored) {
        KeepLocalGame();
        co_return;
    }
    restored->DropEmptyEntries();
    // The merge controller adds the missing chains of `MergeLevels` when the game scene starts,
    // which follows every restore; nothing here needs a game scene.
    PersistentData::Replace(std::move(*restored));
    // Done before the feature saves are requested, so a failure of that request does not undo the
    // restored game.
    PersistentData::Save(false, false);
    co_await RestoreOtherData();

    // Has to precede the upload below, because `SaveToCloud` turns backups away while the flag is
    // down.
    KeepLocalGame();
    // Uploading the restored game writes a summary without the server's request. It goes only now,
    // so that it carries the restored feature saves rather than the device's.
    if (cloud->ForceSync) PersistentData::Save(true, false);
    LogInfo("Nakama: Loaded data from cloud {}s", GameTime() - start);
}

Routine<> CloudStorageController::RestoreOtherData() {
    const std::string text = co_await TryGetCloudData(OtherKeyName, "");
    if (text.empty()) {
        LogInfo("No other cloud data yet");
        co_return;
    }
    // The result is not passed on: feature saves that cannot be read are logged, and the check
    // still counts as successful.
    if (const std::optional<OtherData> other = ReadRecord<OtherData>(text))
        CloudOtherDataController::RestoreOtherData(*other);
}

}  // namespace nest

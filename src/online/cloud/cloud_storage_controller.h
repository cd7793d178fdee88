#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"
#include "online/cloud/cloud_progress_data.h"
#include "services/server/game_server.h"

namespace nest {

class NakamaConnection;

/// Backs the player's progress up to the game server (the whole save, a public summary and the
/// feature saves) and, at start-up, brings the cloud game back when it is ahead of the device's.
///
/// Until a start-up check has succeeded no backup is sent (the cloud may hold the better game),
/// except after `KeepLocalGame`. Uploads go one after another, each with the texts of its request.
class CloudStorageController : public Singleton<CloudStorageController> {
public:
    static constexpr const char* CollectionName = "savedata";
    static constexpr const char* KeyName = "game";
    static constexpr const char* ProgressKeyName = "progress";
    static constexpr const char* OtherKeyName = "otherdata";
    /// Game seconds after a completed upload during which unforced backups are skipped.
    static constexpr float kSaveDelay = 60.0f;

    /// A backup of `data`, the main save's JSON just written. Skipped before a successful check,
    /// without a connection, and during the cool-down unless `ignoreTimer`.
    void SaveToCloud(const std::string& data, bool ignoreTimer);
    /// Queues an upload of `saveGame` with the summary and feature saves as they are now.
    void Save(const std::string& saveGame);

    /// The start-up comparison: restores the cloud game when it is ahead of the local save, when the
    /// server asks for it, or always with `forceSync` (when a summary exists). Server failures fail it.
    Routine<> CheckCloudData(bool forceSync);
    /// One object of the player's collection; an empty `userId` is the player's own. Empty when
    /// there is none.
    Routine<std::string> TryGetCloudData(std::string key, std::string userId);
    /// Another player's summary; empty when there is none or it cannot be read.
    Routine<std::optional<CloudProgressData>> GetCloudProgressData(std::string userId);

    /// Lets backups replace the cloud game although no check has succeeded: the player reset the
    /// game or chose to keep the device's game.
    static void KeepLocalGame();
    /// A check has succeeded (or `KeepLocalGame` was called) in this run.
    static bool CanBackUp() { return S().canBackUp; }
    /// An upload is under way or waiting.
    static bool Uploading() { return S().uploading; }

    /// Takes the server connection when none is held.
    void SetConnection();

private:
    /// The three texts of one upload, taken when it was asked for.
    struct Upload {
        std::string game;
        std::string progress;
        std::string other;
    };
    struct State {
        NakamaConnection* connection = nullptr;  // lives as long as the app
        double nextSaveTime = 0;                 // game time before which unforced backups are skipped
        bool canBackUp = false;
        bool uploading = false;
        /// Waiting uploads; only the newest is kept, since each carries the whole game.
        std::optional<Upload> pending;
    };
    static State& S() { return App::Current().Static<State>(); }

    /// Sends the waiting uploads in order; runs on the application object.
    static Routine<> SendUploads();
    static Routine<> SendUpload(Upload upload);
    /// Writes one object with the owner's write permission.
    static Reply<std::vector<StorageObjectAck>> Write(std::string key, std::string value,
                                                      ReadPermission read);
    /// Puts the cloud's feature saves back; a text that cannot be read leaves them as they are.
    Routine<> RestoreOtherData();
    /// The connection, which the login must have made.
    static NakamaConnection& Connection();
    static bool CloudIsAhead(const CloudProgressData& cloud, bool forceSync);
};

}  // namespace nest

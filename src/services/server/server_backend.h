#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "services/server/game_server.h"
#include "services/server/server_rules.h"
#include "services/server/sqlite_database.h"

namespace nest {

/// What the stand-in game server does with a request once it has arrived: accounts and the
/// devices and social ids linked to them, sessions, storage objects with their owners and read
/// permissions, and the procedures it offers. Its state is one SQLite file, which several devices
/// may share. Every operation answers at once or throws a `ServiceError`.
class ServerBackend {
public:
    ServerBackend(const std::filesystem::path& databaseFile, const ServerRules& rules);

    ServerSession AuthenticateDevice(const std::string& deviceId, bool create, const std::string& username);
    ServerSession AuthenticateSocial(const std::string& socialId, bool create, const std::string& username);
    /// A new session for the refresh token's user.
    ServerSession Refresh(const std::string& refreshToken);
    /// The user of a live session token; throws `Unauthenticated` for an unknown or expired one.
    std::string UserOf(const std::string& token);

    ServerAccount Account(const std::string& userId);
    void LinkDevice(const std::string& userId, const std::string& deviceId);
    void UnlinkDevice(const std::string& userId, const std::string& deviceId);
    void LinkSocial(const std::string& userId, const std::string& socialId);
    void UnlinkSocial(const std::string& userId, const std::string& socialId);

    /// The objects that exist and that `reader` may read, in the order asked.
    std::vector<StorageObject> Read(const std::string& reader, const std::vector<StorageObjectId>& ids);
    std::vector<StorageObjectAck> Write(const std::string& owner,
                                        const std::vector<StorageObjectWrite>& writes);
    void Delete(const std::string& owner, const std::vector<StorageObjectId>& ids);
    /// Stores an object of the system (the operators'), public to read and closed to clients' writes.
    void PutSystemObject(const std::string& collection, const std::string& key, const std::string& value);

    /// Runs one of the server's procedures for `userId`.
    std::string Rpc(const std::string& userId, const std::string& id, const std::string& payload);

    /// Reads the user, username and expiry a token carries; nothing when it is no token of ours.
    static ServerSessionPtr ParseTokens(const std::string& token, const std::string& refreshToken);

private:
    ServerSession IssueSession(const std::string& userId, bool created);
    std::string NewUser(const std::string& username, const std::string& socialId);
    /// Throws when taking one login away would leave the account with none.
    void KeepOneLogin(const std::string& userId);
    DateTime Now() const;

    SqliteDatabase db_;
    ServerRules rules_;
};

}  // namespace nest

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace nest {

/// A login: the token that every later call presents, and the refresh token that renews it.
/// Never log either token.
struct ServerSession {
    std::string token;
    std::string refreshToken;
    std::string userId;
    std::string username;
    bool created = false;  // this login made the account
    DateTime expiresAt;
    DateTime refreshExpiresAt;

    bool IsExpired(DateTime now) const { return now >= expiresAt; }
    bool IsRefreshExpired(DateTime now) const { return now >= refreshExpiresAt; }
};
using ServerSessionPtr = std::shared_ptr<ServerSession>;

/// A player's account on the server.
struct ServerAccount {
    std::string userId;
    std::string username;
    std::string socialId;  // empty: no social login linked
    std::vector<std::string> deviceIds;
    DateTime createTime;
};

/// Who may read a stored object.
enum class ReadPermission { NoRead = 0, OwnerRead = 1, PublicRead = 2 };
/// Who may change a stored object through a client.
enum class WritePermission { NoWrite = 0, OwnerWrite = 1 };

/// Names one stored object; an empty `userId` names an object of the system (the operators').
struct StorageObjectId {
    std::string collection;
    std::string key;
    std::string userId;
};

/// One stored object as read back.
struct StorageObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;    // a JSON object's text
    std::string version;  // changes with every write
    ReadPermission permissionRead = ReadPermission::OwnerRead;
    WritePermission permissionWrite = WritePermission::OwnerWrite;
    DateTime createTime;
    DateTime updateTime;
};

/// One object to write into the session user's storage.
struct StorageObjectWrite {
    std::string collection;
    std::string key;
    std::string value;  // must be a JSON object's text
    /// Empty: whatever is stored; "*": only when nothing is stored yet; else the version stored.
    std::string version;
    ReadPermission permissionRead = ReadPermission::OwnerRead;
    WritePermission permissionWrite = WritePermission::OwnerWrite;
};

/// What the server acknowledges of a write.
struct StorageObjectAck {
    std::string collection;
    std::string key;
    std::string userId;
    std::string version;
};

}  // namespace nest

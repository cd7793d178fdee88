#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "services/server/server_records.h"
#include "services/server/server_socket.h"

namespace nest {

/// One client of the game server, made for an address and its server key. Every call answers on a
/// later frame; a failure is a `ServiceError`. Calls that take a session renew it first when it has
/// expired and automatic refresh is on, updating the session object in place.
class GameServerClient {
public:
    virtual ~GameServerClient() = default;

    /// Logs in with a device identifier; `create` makes the account when none holds the device.
    virtual Reply<ServerSessionPtr> AuthenticateDevice(std::string deviceId, bool create = true,
                                                       std::string username = {}) = 0;
    /// Logs in with a social network's access token; `create` makes the account when none holds it.
    virtual Reply<ServerSessionPtr> AuthenticateSocial(std::string accessToken, bool create = true,
                                                       std::string username = {},
                                                       bool importFriends = false) = 0;
    /// Rebuilds a session from stored tokens without asking the server; null when they are not
    /// tokens. The caller checks `IsExpired`.
    virtual ServerSessionPtr RestoreSession(const std::string& token,
                                            const std::string& refreshToken = {}) = 0;
    /// Renews a session with its refresh token, in place.
    virtual Reply<ServerSessionPtr> RefreshSession(ServerSessionPtr session) = 0;

    virtual Reply<ServerAccount> GetAccount(ServerSessionPtr session) = 0;
    virtual Reply<Done> LinkDevice(ServerSessionPtr session, std::string deviceId) = 0;
    virtual Reply<Done> UnlinkDevice(ServerSessionPtr session, std::string deviceId) = 0;
    virtual Reply<Done> LinkSocial(ServerSessionPtr session, std::string accessToken,
                                   bool importFriends = false) = 0;
    virtual Reply<Done> UnlinkSocial(ServerSessionPtr session, std::string accessToken) = 0;

    /// The objects that exist and that the session user may read, in the order asked.
    virtual Reply<std::vector<StorageObject>> ReadStorageObjects(ServerSessionPtr session,
                                                                 std::vector<StorageObjectId> ids) = 0;
    /// Writes all or nothing into the session user's storage.
    virtual Reply<std::vector<StorageObjectAck>> WriteStorageObjects(
        ServerSessionPtr session, std::vector<StorageObjectWrite> writes) = 0;
    /// Deletes the session user's own objects; missing ones are skipped.
    virtual Reply<Done> DeleteStorageObjects(ServerSessionPtr session, std::vector<StorageObjectId> ids) = 0;

    /// Calls a procedure of the server; the reply is its payload text.
    virtual Reply<std::string> Rpc(ServerSessionPtr session, std::string id, std::string payload = {}) = 0;

    virtual std::shared_ptr<ServerSocket> CreateSocket() = 0;

    /// Raised when a call renewed its session by itself.
    Event<const ServerSession&> OnSessionRefreshed;
};

}  // namespace nest

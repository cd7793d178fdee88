#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/server/game_server.h"
#include "services/server/server_rules.h"

namespace nest {

class ServerBackend;
class ServiceQueue;
class ServiceSwitches;

/// A client of the stand-in server. Each call is answered by the server on a later frame, after the
/// checks a real request meets on its way: the network (the `server` switch), the server key and
/// the session, which it first renews when it is about to end and refresh is on.
class LocalGameServerClient : public GameServerClient,
                              public std::enable_shared_from_this<LocalGameServerClient> {
public:
    LocalGameServerClient(std::shared_ptr<ServerBackend> backend, ServiceQueue& queue,
                          const ServiceSwitches& switches, bool keyAccepted, bool autoRefresh,
                          const ServerRules& rules);

    Reply<ServerSessionPtr> AuthenticateDevice(std::string deviceId, bool create,
                                               std::string username) override;
    Reply<ServerSessionPtr> AuthenticateSocial(std::string accessToken, bool create, std::string username,
                                               bool importFriends) override;
    ServerSessionPtr RestoreSession(const std::string& token, const std::string& refreshToken) override;
    Reply<ServerSessionPtr> RefreshSession(ServerSessionPtr session) override;

    Reply<ServerAccount> GetAccount(ServerSessionPtr session) override;
    Reply<Done> LinkDevice(ServerSessionPtr session, std::string deviceId) override;
    Reply<Done> UnlinkDevice(ServerSessionPtr session, std::string deviceId) override;
    Reply<Done> LinkSocial(ServerSessionPtr session, std::string accessToken, bool importFriends) override;
    Reply<Done> UnlinkSocial(ServerSessionPtr session, std::string accessToken) override;

    Reply<std::vector<StorageObject>> ReadStorageObjects(ServerSessionPtr session,
                                                         std::vector<StorageObjectId> ids) override;
    Reply<std::vector<StorageObjectAck>> WriteStorageObjects(ServerSessionPtr session,
                                                             std::vector<StorageObjectWrite> writes) override;
    Reply<Done> DeleteStorageObjects(ServerSessionPtr session, std::vector<StorageObjectId> ids) override;

    Reply<std::string> Rpc(ServerSessionPtr session, std::string id, std::string payload) override;

    std::shared_ptr<ServerSocket> CreateSocket() override;

    /// What every request meets before the server acts on it: the network and the server key.
    void CheckReachable() const;
    /// The session's user, after renewing the session in place when it is due and refresh is on.
    std::string Authorize(const ServerSessionPtr& session);

private:
    template <class T>
    Reply<T> Ask(std::function<T(LocalGameServerClient&)> request);

    std::shared_ptr<ServerBackend> backend_;
    ServiceQueue& queue_;
    const ServiceSwitches& switches_;
    bool keyAccepted_;
    bool autoRefresh_;
    ServerRules rules_;
};

}  // namespace nest

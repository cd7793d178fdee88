/*
 * Opens one backend over the database file and hands the same shared pointer to each client it
 * creates, so they all see the same accounts, sessions and stored objects. The server key is
 * compared once, when a client is created, and the client carries the result with it.
 */
#include "services/server/local_game_server.h"

#include "services/server/local_game_server_client.h"
#include "services/server/remote_config_seed.h"
#include "services/server/server_backend.h"

namespace nest {

LocalGameServer::LocalGameServer(const std::filesystem::path& databaseFile, const ServerRules& rules,
                                 std::string serverKey, const std::optional<std::string>& remoteConfig,
                                 ServiceQueue& queue, const ServiceSwitches& switches)
    : backend_(std::make_shared<ServerBackend>(databaseFile, rules)),
      rules_(rules),
      serverKey_(std::move(serverKey)),
      queue_(queue),
      switches_(switches) {
    // The seed is written before a client can exist, so a first read already finds it.
    if (remoteConfig)
        backend_->PutSystemObject(RemoteConfigSeed::kCollection, RemoteConfigSeed::kKey, *remoteConfig);
}

LocalGameServer::~LocalGameServer() = default;

std::shared_ptr<GameServerClient> LocalGameServer::CreateClient(const ServerSettings& address,
                                                                bool autoRefreshSession) {
    // Every address reaches this machine's server; only the key decides whether it answers.
    return std::make_shared<LocalGameServerClient>(
        backend_, queue_, switches_, address.serverKey == serverKey_, autoRefreshSession, rules_);
}

}  // namespace nest

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "services/server/game_server.h"
#include "services/server/server_rules.h"

namespace nest {

class ServerBackend;
class ServiceQueue;
class ServiceSwitches;

/// The game server's stand-in: a SQLite file that every client of this machine reaches instead of
/// the network. It starts by storing the operators' remote configuration from the shipped seed.
class LocalGameServer : public GameServer {
public:
    /// `serverKey` is the key the server accepts; `remoteConfig` the seed's text, when there is one.
    LocalGameServer(const std::filesystem::path& databaseFile, const ServerRules& rules,
                    std::string serverKey, const std::optional<std::string>& remoteConfig,
                    ServiceQueue& queue, const ServiceSwitches& switches);
    ~LocalGameServer() override;

    std::shared_ptr<GameServerClient> CreateClient(const ServerSettings& address,
                                                   bool autoRefreshSession) override;

    /// The server's side, for the operators' tools and tests.
    ServerBackend& Backend() { return *backend_; }

private:
    std::shared_ptr<ServerBackend> backend_;
    ServerRules rules_;
    std::string serverKey_;
    ServiceQueue& queue_;
    const ServiceSwitches& switches_;
};

}  // namespace nest

#pragma once

#include <memory>

#include "services/server/game_server_client.h"
#include "services/settings/settings.h"

namespace nest {

/// The game server as a service: hands out clients.
class GameServer {
public:
    virtual ~GameServer() = default;
    /// A client for `address`; its server key is checked by every call.
    virtual std::shared_ptr<GameServerClient> CreateClient(const ServerSettings& address,
                                                           bool autoRefreshSession = true) = 0;
};

}  // namespace nest

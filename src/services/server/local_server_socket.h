#pragma once

#include <memory>

#include "services/server/game_server.h"

namespace nest {

class LocalGameServerClient;
class ServiceQueue;

/// The real-time socket of a stand-in client: it connects when the client could make a request.
class LocalServerSocket : public ServerSocket {
public:
    LocalServerSocket(std::weak_ptr<LocalGameServerClient> client, ServiceQueue& queue);

    Reply<Done> Connect(ServerSessionPtr session, bool appearOnline, int connectTimeoutSeconds) override;
    bool IsConnected() const override { return *connected_; }
    void Close() override { *connected_ = false; }

private:
    std::weak_ptr<LocalGameServerClient> client_;
    ServiceQueue& queue_;
    std::shared_ptr<bool> connected_ = std::make_shared<bool>(false);
};

}  // namespace nest

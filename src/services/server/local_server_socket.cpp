/*
 * Connects by queuing the same checks a client request passes: reachability first, then the
 * session, which may be renewed on the way. No real connection is opened; success just sets a
 * shared flag.
 */
#include "services/server/local_server_socket.h"

#include "services/server/local_game_server_client.h"
#include "services/service_error.h"
#include "services/service_queue.h"

namespace nest {

LocalServerSocket::LocalServerSocket(std::weak_ptr<LocalGameServerClient> client, ServiceQueue& queue)
    : client_(std::move(client)), queue_(queue) {}

Reply<Done> LocalServerSocket::Connect(ServerSessionPtr session, bool /*appearOnline*/,
                                       int /*connectTimeoutSeconds*/) {
    // Captures the flag's shared pointer instead of `this`, so the socket may be destroyed first.
    return queue_.Answer<Done>([client = client_, session, connected = connected_] {
        auto owner = client.lock();
        if (!owner) throw ServiceError(ServiceErrorCode::Unavailable, "the socket's client was closed");
        owner->CheckReachable();
        owner->Authorize(session);
        *connected = true;
        return Done{};
    });
}

}  // namespace nest

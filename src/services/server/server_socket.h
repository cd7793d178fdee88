#pragma once

#include "engine/core/routine.h"
#include "services/server/server_records.h"

namespace nest {

/// The real-time connection to the server.
class ServerSocket {
public:
    virtual ~ServerSocket() = default;
    /// Fails when the session has ended or nothing answers within `connectTimeoutSeconds`.
    virtual Reply<Done> Connect(ServerSessionPtr session, bool appearOnline, int connectTimeoutSeconds) = 0;
    virtual bool IsConnected() const = 0;
    virtual void Close() = 0;
};

}  // namespace nest

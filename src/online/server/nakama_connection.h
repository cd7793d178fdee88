#pragma once

#include <memory>
#include <string>

#include "engine/core/life.h"
#include "engine/core/routine.h"
#include "services/server/game_server.h"

namespace nest {

/// One login to the game server: its address and key, the client, the session and the socket.
class NakamaConnection {
public:
    /// Preference keys. The session token is a credential: it stays in the preference file, which
    /// only its owner may read, and never reaches the log.
    static constexpr const char* SessionPrefName = "nakama.session";
    static constexpr const char* RefreshPrefName = "nakama.refresh";
    static constexpr const char* DeviceIdentifierPrefName = "nakama.deviceUniqueIdentifier";
    static constexpr int kSocketConnectTimeoutSeconds = 30;

    NakamaConnection(std::string scheme, std::string host, int port, std::string serverKey);
    NakamaConnection(const NakamaConnection&) = delete;
    NakamaConnection& operator=(const NakamaConnection&) = delete;

    std::string Scheme;
    std::string Host;
    int Port = 443;
    std::string ServerKey;

    std::shared_ptr<GameServerClient> Client;
    /// Null until a login succeeds; a session from an earlier login of this run stays in use.
    ServerSessionPtr Session;
    std::shared_ptr<ServerSocket> Socket;

    /// Builds a new client, reuses the stored session while it lasts or logs in with the device
    /// identifier, then opens the socket. Never fails: a failed login or socket is logged and marks
    /// the clock as not synchronised, so that the next server-time request reports it.
    Routine<> Connect();

    /// The device identifier that logs in: the stored one, else the device's, stored for every later
    /// login.
    static std::string DeviceIdentifier();

private:
    /// Keeps the stored token in step when the client renews the session by itself.
    void StoreSession(const ServerSession& session) const;

    Lifetime life_;
};

}  // namespace nest

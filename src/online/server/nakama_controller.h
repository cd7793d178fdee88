#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "online/server/nakama_connection.h"
#include "services/server/game_server.h"

namespace nest {

/// The game's one connection to its game server, kept for the whole run: the login, the player's
/// account, and the two reads that start-up needs (the server's time and the remote configuration).
class NakamaController : public Component {
public:
    static constexpr const char* SessionPrefName = NakamaConnection::SessionPrefName;
    /// The object that carries the controller, kept across scene loads.
    static constexpr const char* SingletonName = "/[NakamaController]";
    static constexpr const char* kServerTimeRpc = "servertime_js";
    static constexpr const char* kConfigCollection = "global";
    static constexpr const char* kConfigKey = "globalKey";

    /// The one instance, made on first use on an object that survives scene loads.
    static NakamaController& Instance();

    /// The logged-in player's account as last read; empty until a read succeeds.
    std::optional<ServerAccount> Account;

    /// Makes the connection on first use (address and key from the settings file), then connects.
    /// Fails only when connecting throws; a failed login shows up at the next server-time request.
    Routine<> InitializeAsync();
    /// Logs in again and starts an account read without waiting for it.
    Routine<> Connect();
    /// Reads the account into `Account`; an error the server reports is logged and leaves it as it was.
    Routine<> RefreshAccount();
    /// The server's time as text, after logging in again while the clock is not synchronised.
    Routine<std::string> GetServerTime();
    /// The remote configuration's text; empty when the operators stored none.
    Routine<std::string> GetServerVar();

    /// Null before `InitializeAsync`.
    NakamaConnection* GetConnection() const { return S().connection.get(); }

private:
    struct State {
        Handle<NakamaController> instance;
        std::shared_ptr<NakamaConnection> connection;
    };
    static State& S() { return App::Current().Static<State>(); }
};

}  // namespace nest

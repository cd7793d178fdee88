/*
 * Opens the server connection: it creates a client, obtains a session and connects a socket with
 * it. The session comes from memory, from the stored tokens or from a device login, in that order.
 * Login and socket failures are logged rather than thrown, and set NetworkTime::ResultsProcessed
 * to 0, which is what a caller can look at.
 */
#include "online/server/nakama_connection.h"

#include <exception>
#include <optional>

#include "engine/core/app.h"
#include "engine/data/log.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "online/clock/network_time.h"
#include "services/device/device_identity.h"
#include "services/services.h"

namespace nest {

NakamaConnection::NakamaConnection(std::string scheme, std::string host, int port, std::string serverKey)
    : Scheme(std::move(scheme)), Host(std::move(host)), Port(port), ServerKey(std::move(serverKey)) {}

// The first identifier is saved and reused from then on, so the login keeps the same identity even
// if the device later reports another one.
std::string NakamaConnection::DeviceIdentifier() {
    Preferences& preferences = App::Current().GetPreferences();
    if (preferences.HasKey(DeviceIdentifierPrefName)) return preferences.GetString(DeviceIdentifierPrefName);
    const std::string id = GetServices().GetDevice().UniqueIdentifier();
    preferences.SetString(DeviceIdentifierPrefName, id);
    preferences.Save();
    return id;
}

void NakamaConnection::StoreSession(const ServerSession& session) const {
    Preferences& preferences = App::Current().GetPreferences();
    preferences.SetString(SessionPrefName, session.token);
    preferences.SetString(RefreshPrefName, session.refreshToken);
    preferences.Save();
}

Routine<> NakamaConnection::Connect() {
    App& app = App::Current();
    if (Socket) Socket->Close();
    Client = GetServices().GetServer().CreateClient(ServerSettings{Scheme, Host, Port, ServerKey}, true);
    // Refreshed tokens are stored as they arrive, so the next run restores the latest pair; the
    // watch on life_ ties the callback to this object, which it captures.
    Client->OnSessionRefreshed.AddWatched(life_.GetWatch(),
                                          [this](const ServerSession& session) { StoreSession(session); });

    Preferences& preferences = app.GetPreferences();
    if (!Session) {
        const std::string token = preferences.GetString(SessionPrefName);
        if (!token.empty()) {
            ServerSessionPtr restored = Client->RestoreSession(token, preferences.GetString(RefreshPrefName));
            // An expired session is dropped here, which leaves Session empty and leads to the
            // device login.
            if (restored && !restored->IsExpired(app.GetClock().UtcNow())) Session = restored;
        }
    }

    std::optional<std::string> failure;
    if (!Session) {
        const std::string deviceId = DeviceIdentifier();
        try {
            Session = co_await Client->AuthenticateDevice(deviceId, true, {});
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (failure) {
            LogError(
                "Nakama: Unable to Authenticate User: {}, Please check your internet connection, Error: {}",
                DeviceIdentity::Mask(deviceId), *failure);
            NetworkTime::ResultsProcessed() = 0;
            co_return;
        }
        StoreSession(*Session);
    }

    Socket = Client->CreateSocket();
    try {
        co_await Socket->Connect(Session, true, kSocketConnectTimeoutSeconds);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Session is kept on a socket failure, so another Connect on this object skips the login.
    if (failure) {
        LogError("Nakama: Unable to open socket, please check your internet connection");
        NetworkTime::ResultsProcessed() = 0;
    }
}

}  // namespace nest

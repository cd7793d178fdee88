/*
 * Turns client calls into requests that the queue runs later against the shared backend. A request
 * first passes the network switch and the server key, then, where it acts for a player, has its
 * session renewed if due and resolved to a user id, and last calls the backend with that id.
 * Failures are thrown as `ServiceError` inside the queued request, not at the call. The session
 * object is shared with the caller and overwritten on renewal, so whoever holds the pointer sees
 * the new tokens.
 */
#include "services/server/local_game_server_client.h"

#include "engine/core/app.h"
#include "engine/time/clock.h"
#include "services/server/local_server_socket.h"
#include "services/server/server_backend.h"
#include "services/service_error.h"
#include "services/service_queue.h"
#include "services/service_switches.h"
#include "services/social/local_social_network.h"

namespace nest {

namespace {
void CheckSession(const ServerSessionPtr& session) {
    if (!session) throw ServiceError(ServiceErrorCode::Unauthenticated, "the request carries no session");
}

// Resolves an access token to the social user behind it, so the backend is given an identity and
// never the token itself.
std::string SocialIdOf(const std::string& accessToken) {
    auto socialId = LocalSocialNetwork::UserOfToken(accessToken);
    if (!socialId)
        throw ServiceError(ServiceErrorCode::Unauthenticated,
                           "the social network did not accept the access token");
    return *socialId;
}
}  // namespace

LocalGameServerClient::LocalGameServerClient(std::shared_ptr<ServerBackend> backend, ServiceQueue& queue,
                                             const ServiceSwitches& switches, bool keyAccepted,
                                             bool autoRefresh, const ServerRules& rules)
    : backend_(std::move(backend)),
      queue_(queue),
      switches_(switches),
      keyAccepted_(keyAccepted),
      autoRefresh_(autoRefresh),
      rules_(rules) {}

// Common path of the queued calls. The client must be owned by a `shared_ptr`, since
// `shared_from_this` throws `std::bad_weak_ptr` otherwise.
template <class T>
Reply<T> LocalGameServerClient::Ask(std::function<T(LocalGameServerClient&)> request) {
    // The request keeps its client alive until it is answered, as one in flight would.
    return queue_.Answer<T>([self = shared_from_this(), request = std::move(request)]() -> T {
        // Checked when the request runs, not when it was made, so a switch flipped in between
        // decides the outcome.
        self->CheckReachable();
        return request(*self);
    });
}

// The switch is tested first, so a client with a refused key still reports a network failure while
// the server is switched off.
void LocalGameServerClient::CheckReachable() const {
    if (switches_.IsFailing(ServiceName::Server)) throw ServiceError::NetworkDown("game server");
    if (!keyAccepted_)
        throw ServiceError(ServiceErrorCode::Unauthenticated, "the server key was not accepted");
}

// Must run inside a queued request, because it may write to the database and it throws on a
// missing, unknown or expired session.
std::string LocalGameServerClient::Authorize(const ServerSessionPtr& session) {
    CheckSession(session);
    const DateTime now = App::Current().GetClock().UtcNow();
    // Renews once the remaining time is no more than the margin. With a margin of 60 seconds and
    // an end at 12:00:00, a request at 11:58:59 keeps its session and one at 11:59:00 renews it. A
    // session that has already ended is renewed too, as long as its refresh token has not.
    if (autoRefresh_ && !session->refreshToken.empty() && !session->IsRefreshExpired(now) &&
        now.AddSeconds(rules_.refreshMarginSeconds) >= session->expiresAt) {
        *session = backend_->Refresh(session->refreshToken);
        // Called after the overwrite, so the handler receives the new tokens and not the spent
        // ones.
        OnSessionRefreshed(*session);
    }
    // The dates in the session object decide about renewal alone; whether the token is accepted
    // rests on the backend's own row.
    return backend_->UserOf(session->token);
}

Reply<ServerSessionPtr> LocalGameServerClient::AuthenticateDevice(std::string deviceId, bool create,
                                                                  std::string username) {
    // The arguments are captured by value because the caller's are gone by the time the request
    // runs.
    return Ask<ServerSessionPtr>([=](LocalGameServerClient& self) {
        return std::make_shared<ServerSession>(self.backend_->AuthenticateDevice(deviceId, create, username));
    });
}

Reply<ServerSessionPtr> LocalGameServerClient::AuthenticateSocial(std::string accessToken, bool create,
                                                                  std::string username,
                                                                  bool /*importFriends*/) {
    // An access token that is not accepted throws before the backend is called, so no account is
    // created for it.
    return Ask<ServerSessionPtr>([=](LocalGameServerClient& self) {
        return std::make_shared<ServerSession>(
            self.backend_->AuthenticateSocial(SocialIdOf(accessToken), create, username));
    });
}

// Answers at once, without the queue, the switches or the key, because it just reads the token
// text. The result is null for a malformed token, and a session that parses may still be refused
// by its first request.
ServerSessionPtr LocalGameServerClient::RestoreSession(const std::string& token,
                                                       const std::string& refreshToken) {
    return ServerBackend::ParseTokens(token, refreshToken);
}

// Renews on demand, whatever the margin or the refresh setting, and answers with the same pointer
// it was given.
Reply<ServerSessionPtr> LocalGameServerClient::RefreshSession(ServerSessionPtr session) {
    return Ask<ServerSessionPtr>([session](LocalGameServerClient& self) {
        // `Authorize` would not do here: it refuses an expired session when refresh is off, and
        // such a session can still be renewed.
        CheckSession(session);
        *session = self.backend_->Refresh(session->refreshToken);
        return session;
    });
}

Reply<ServerAccount> LocalGameServerClient::GetAccount(ServerSessionPtr session) {
    return Ask<ServerAccount>(
        [session](LocalGameServerClient& self) { return self.backend_->Account(self.Authorize(session)); });
}

Reply<Done> LocalGameServerClient::LinkDevice(ServerSessionPtr session, std::string deviceId) {
    return Ask<Done>([=](LocalGameServerClient& self) {
        self.backend_->LinkDevice(self.Authorize(session), deviceId);
        return Done{};
    });
}

Reply<Done> LocalGameServerClient::UnlinkDevice(ServerSessionPtr session, std::string deviceId) {
    return Ask<Done>([=](LocalGameServerClient& self) {
        self.backend_->UnlinkDevice(self.Authorize(session), deviceId);
        return Done{};
    });
}

// Both arguments are worked out before the link, in an order C++ leaves open, so when the session
// and the access token are both bad either error may be the one reported.
Reply<Done> LocalGameServerClient::LinkSocial(ServerSessionPtr session, std::string accessToken,
                                              bool /*importFriends*/) {
    return Ask<Done>([=](LocalGameServerClient& self) {
        self.backend_->LinkSocial(self.Authorize(session), SocialIdOf(accessToken));
        return Done{};
    });
}

Reply<Done> LocalGameServerClient::UnlinkSocial(ServerSessionPtr session, std::string accessToken) {
    return Ask<Done>([=](LocalGameServerClient& self) {
        self.backend_->UnlinkSocial(self.Authorize(session), SocialIdOf(accessToken));
        return Done{};
    });
}

Reply<std::vector<StorageObject>> LocalGameServerClient::ReadStorageObjects(
    ServerSessionPtr session, std::vector<StorageObjectId> ids) {
    return Ask<std::vector<StorageObject>>([=](LocalGameServerClient& self) {
        // The operators' objects (the remote configuration) and the players' own (the cloud save)
        // live apart, and each can be made to fail alone.
        for (const StorageObjectId& id : ids) {
            // An empty user id marks an operators' object. One id whose service is failing fails
            // the whole read, even if the others could be answered.
            if (id.userId.empty() && self.switches_.IsFailing(ServiceName::Config))
                throw ServiceError::NetworkDown("remote configuration");
            if (!id.userId.empty() && self.switches_.IsFailing(ServiceName::Cloud))
                throw ServiceError::NetworkDown("cloud storage");
        }
        // Reached after the switch checks, so a simulated outage does not use up the refresh
        // token.
        return self.backend_->Read(self.Authorize(session), ids);
    });
}

Reply<std::vector<StorageObjectAck>> LocalGameServerClient::WriteStorageObjects(
    ServerSessionPtr session, std::vector<StorageObjectWrite> writes) {
    return Ask<std::vector<StorageObjectAck>>([=](LocalGameServerClient& self) {
        // There is no configuration check as in the read, since a write goes to the signed-in
        // user's own objects.
        if (self.switches_.IsFailing(ServiceName::Cloud)) throw ServiceError::NetworkDown("cloud storage");
        return self.backend_->Write(self.Authorize(session), writes);
    });
}

Reply<Done> LocalGameServerClient::DeleteStorageObjects(ServerSessionPtr session,
                                                        std::vector<StorageObjectId> ids) {
    return Ask<Done>([=](LocalGameServerClient& self) {
        if (self.switches_.IsFailing(ServiceName::Cloud)) throw ServiceError::NetworkDown("cloud storage");
        // The resolved user goes along with the ids, and the backend refuses an id that names
        // another owner.
        self.backend_->Delete(self.Authorize(session), ids);
        return Done{};
    });
}

Reply<std::string> LocalGameServerClient::Rpc(ServerSessionPtr session, std::string id, std::string payload) {
    return Ask<std::string>([=](LocalGameServerClient& self) {
        return self.backend_->Rpc(self.Authorize(session), id, payload);
    });
}

// The socket gets a weak pointer, so holding a socket does not keep its client alive.
std::shared_ptr<ServerSocket> LocalGameServerClient::CreateSocket() {
    return std::make_shared<LocalServerSocket>(weak_from_this(), queue_);
}

}  // namespace nest

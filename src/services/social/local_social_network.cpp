/*
 * Plays the social network in memory. `Init`, login and refresh hand a callback to the
 * `ServiceQueue`, which computes the reply from the state found when it runs, while `ActivateApp`
 * and `LogOut` act at once. Activation and login need an `Init` that has already been answered.
 * Tokens carry the user id in their text, so `UserOfToken` can read it back without access to the
 * instance that issued them.
 */
#include "services/social/local_social_network.h"

#include <cctype>
#include <random>

#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/time/clock.h"
#include "services/service_error.h"
#include "services/service_queue.h"
#include "services/service_switches.h"

namespace nest {

namespace {
constexpr const char* kTokenPrefix = "sn1.";
constexpr double kTokenDays = 60;

std::string Nonce() {
    // Each draw is padded to eight hexadecimal digits, so the nonce contains no dot that could
    // blur the token's parts.
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}
}  // namespace

LocalSocialNetwork::LocalSocialNetwork(ServiceQueue& queue, const ServiceSwitches& switches)
    : queue_(queue), switches_(switches) {}

Reply<Done> LocalSocialNetwork::Init() {
    return queue_.Answer<Done>([this] {
        initialized_ = true;
        return Done{};
    });
}

void LocalSocialNetwork::ActivateApp() {
    if (!initialized_) {
        LogWarning("The social network was activated before it was initialised");
        return;
    }
    activated_ = true;
}

// The user is whoever `userId_` names at this moment. The text has the form "sn1.user.nonce",
// which `UserOfToken` depends on; change both together.
SocialAccessToken LocalSocialNetwork::NewToken(std::vector<std::string> permissions) const {
    SocialAccessToken token;
    token.tokenString = kTokenPrefix + userId_ + "." + Nonce();
    token.userId = userId_;
    token.permissions = std::move(permissions);
    token.expiresAt = App::Current().GetClock().UtcNow().AddDays(kTokenDays);
    return token;
}

Reply<SocialLoginResult> LocalSocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions) {
    // The permissions are captured by copy because the callback runs after this call has returned.
    return queue_.Answer<SocialLoginResult>([this, permissions] {
        SocialLoginResult result;
        JsonValue raw = JsonValue::MakeObject();
        if (!initialized_) {
            result.error = "the social network has not been initialised";
            raw.Set("error", result.error);
        } else if (switches_.IsFailing(ServiceName::Social)) {
            // A failing switch looks like a player who closed the login, with no error text. A
            // token from an earlier login stays as it was.
            result.cancelled = true;
            raw.Set("cancelled", true);
        } else {
            token_ = NewToken(permissions);
            result.accessToken = token_;
            raw.Set("user_id", token_->userId);
            JsonValue granted = JsonValue::MakeArray();
            for (const auto& p : permissions) granted.Push(p);
            raw.Set("granted_permissions", std::move(granted));
        }
        result.rawResult = raw.Dump();
        return result;
    });
}

void LocalSocialNetwork::LogOut() {
    // `userId_` is kept, so the next login is the same player unless `SetPlayer` changes it.
    token_.reset();
}

Reply<SocialAccessToken> LocalSocialNetwork::RefreshCurrentAccessToken() {
    return queue_.Answer<SocialAccessToken>([this] {
        if (!token_)
            throw ServiceError(ServiceErrorCode::Unauthenticated,
                               "nobody is logged in to the social network");
        // The permissions carry over, while the nonce and the 60 days start afresh.
        token_ = NewToken(token_->permissions);
        return *token_;
    });
}

std::optional<std::string> LocalSocialNetwork::UserOfToken(const std::string& accessToken) {
    if (!accessToken.starts_with(kTokenPrefix)) return std::nullopt;
    const std::string rest = accessToken.substr(std::char_traits<char>::length(kTokenPrefix));
    // For "sn1.100000000000001.ab12" the rest is "100000000000001.ab12" and the dot is at 15,
    // which gives the user "100000000000001".
    const auto dot = rest.find('.');
    // An empty user or a text without a second dot is no token.
    if (dot == 0 || dot == std::string::npos) return std::nullopt;
    const std::string user = rest.substr(0, dot);
    for (char c : user)
        if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
    return user;
}

}  // namespace nest

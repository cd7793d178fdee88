#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/time/date_time.h"

namespace nest {

/// The social network's proof of a login; never log `tokenString`.
struct SocialAccessToken {
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
    DateTime expiresAt;
};

/// How a login request ended: an error text, cancelled, or a token.
struct SocialLoginResult {
    std::string error;
    bool cancelled = false;
    std::optional<SocialAccessToken> accessToken;
    /// The answer as the network wrote it, without the token.
    std::string rawResult;
};

/// The social network's SDK: start-up, app activation, login with read permissions, logout.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual Reply<Done> Init() = 0;
    virtual bool IsInitialized() const = 0;
    /// Tells the network that the app was opened.
    virtual void ActivateApp() = 0;
    virtual Reply<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    /// Renews the current token; fails when nobody is logged in.
    virtual Reply<SocialAccessToken> RefreshCurrentAccessToken() = 0;
};

}  // namespace nest

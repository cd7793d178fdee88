#pragma once

#include <optional>
#include <string>

#include "services/social/social_network.h"

namespace nest {

class ServiceQueue;
class ServiceSwitches;

/// The social network's stand-in. Until the login sheet exists, a login answers at once on the next
/// frame: cancelled while the `social` switch fails, else logged in as the stand-in's player, who is
/// the same person on every device of this machine.
class LocalSocialNetwork : public SocialNetwork {
public:
    static constexpr const char* kDefaultUserId = "100000000000001";

    LocalSocialNetwork(ServiceQueue& queue, const ServiceSwitches& switches);

    Reply<Done> Init() override;
    bool IsInitialized() const override { return initialized_; }
    bool IsActivated() const { return activated_; }
    void ActivateApp() override;
    Reply<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return token_.has_value(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return token_; }
    Reply<SocialAccessToken> RefreshCurrentAccessToken() override;

    /// Who the next login is.
    void SetPlayer(std::string userId) { userId_ = std::move(userId); }
    /// The social user a token of this stand-in belongs to, as the network tells the game server.
    static std::optional<std::string> UserOfToken(const std::string& accessToken);

private:
    SocialAccessToken NewToken(std::vector<std::string> permissions) const;

    ServiceQueue& queue_;
    const ServiceSwitches& switches_;
    std::string userId_ = kDefaultUserId;
    bool initialized_ = false;
    bool activated_ = false;
    std::optional<SocialAccessToken> token_;
};

}  // namespace nest

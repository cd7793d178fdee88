#pragma once

#include <optional>
#include <set>
#include <string_view>

namespace nest {

/// The outside services that the driver can make fail.
enum class ServiceName {
    Server,  // every game-server call fails with a network error
    Config,  // only the remote configuration read fails
    Cloud,   // only the player's storage objects fail
    Ads,     // no ad loads
    Store,   // the store cannot be reached
    Verify,  // purchase verification fails
    Social,  // the social login answers as cancelled
};

/// Which services are switched to failing. A switch is read when a service answers, so one thrown
/// before the first frame holds from the start.
class ServiceSwitches {
public:
    void SetFailing(ServiceName name, bool failing);
    bool IsFailing(ServiceName name) const { return failing_.contains(name); }

    /// `server`, `config`, `cloud`, `ads`, `store`, `verify` or `social`.
    static std::optional<ServiceName> Parse(std::string_view text);
    static const char* NameOf(ServiceName name);

private:
    std::set<ServiceName> failing_;
};

}  // namespace nest

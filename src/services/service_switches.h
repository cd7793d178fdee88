#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

/// Which services are switched to failing, or to another way of answering. A switch is read when a
/// service answers, so one thrown before the first frame holds from the start.
class ServiceSwitches {
public:
    static constexpr std::string_view kOk = "ok";
    static constexpr std::string_view kFail = "fail";

    void SetFailing(ServiceName name, bool failing);
    bool IsFailing(ServiceName name) const { return Mode(name) == kFail; }
    /// `ok`, `fail` or one of the service's own modes (`Modes`).
    void SetMode(ServiceName name, std::string_view mode);
    /// `ok` unless switched.
    std::string_view Mode(ServiceName name) const;

    /// `server`, `config`, `cloud`, `ads`, `store`, `verify` or `social`.
    static std::optional<ServiceName> Parse(std::string_view text);
    static const char* NameOf(ServiceName name);
    /// What a service can be switched to: `ok`, `fail`, and for the store `decline` (the payment is
    /// declined), for verification `unknown`, `notverified`, `nostate` (an answer without a state),
    /// `late` (passed, a few seconds later) and `never` (no answer).
    static std::vector<std::string_view> Modes(ServiceName name);

private:
    std::map<ServiceName, std::string> modes_;
};

}  // namespace nest

#pragma once

#include <stdexcept>
#include <string>

namespace nest {

/// Why an outside service refused or could not answer a call.
enum class ServiceErrorCode {
    Network,           // the service could not be reached
    Unauthenticated,   // a wrong server key, or a session that has ended
    NotFound,          // no such account, object or procedure
    PermissionDenied,  // the object belongs to someone else
    Conflict,          // a version that no longer matches, or an id that belongs to another account
    InvalidArgument,   // a request the service cannot take
    Cancelled,         // the player backed out
    Unavailable,       // the service has not been started, or is switched off
};

/// The failure carried by a service's `Reply`; awaiting the reply rethrows it.
class ServiceError : public std::runtime_error {
public:
    ServiceError(ServiceErrorCode code, const std::string& message);

    ServiceErrorCode Code() const { return code_; }
    /// The code's name ("Network", "NotFound", ...), for log lines.
    const char* CodeName() const;

    /// The error every call of a service that is switched to failing gets.
    static ServiceError NetworkDown(const std::string& service);

private:
    ServiceErrorCode code_;
};

}  // namespace nest

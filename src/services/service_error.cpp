/*
 * Builds the errors that services report and gives each code a name for the log.
 */
#include "services/service_error.h"

namespace nest {

ServiceError::ServiceError(ServiceErrorCode code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

const char* ServiceError::CodeName() const {
    // There is no `default`, so a compiler can warn when a new code has no name here.
    switch (code_) {
        case ServiceErrorCode::Network:
            return "Network";
        case ServiceErrorCode::Unauthenticated:
            return "Unauthenticated";
        case ServiceErrorCode::NotFound:
            return "NotFound";
        case ServiceErrorCode::PermissionDenied:
            return "PermissionDenied";
        case ServiceErrorCode::Conflict:
            return "Conflict";
        case ServiceErrorCode::InvalidArgument:
            return "InvalidArgument";
        case ServiceErrorCode::Cancelled:
            return "Cancelled";
        case ServiceErrorCode::Unavailable:
            return "Unavailable";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Unknown";
}

ServiceError ServiceError::NetworkDown(const std::string& service) {
    // "server" gives "network error: the server cannot be reached".
    return ServiceError(ServiceErrorCode::Network, "network error: the " + service + " cannot be reached");
}

}  // namespace nest

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nest {

/// Metadata that a crash report would carry: key values and the user id.
class CrashReports {
public:
    virtual ~CrashReports() = default;
    virtual void SetCustomKey(std::string key, std::string value) = 0;
    virtual std::optional<std::string> GetCustomKey(std::string_view key) const = 0;
    virtual void SetUserId(std::string userId) = 0;
};

}  // namespace nest

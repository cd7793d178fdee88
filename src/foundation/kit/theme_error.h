#pragma once

#include <stdexcept>
#include <string>

namespace nest {

/// The theme file is missing, is not JSON, or has a field that is absent, unknown, of the wrong kind
/// or out of its range; the message names the file, the field and the reason.
class ThemeError : public std::runtime_error {
public:
    ThemeError(std::string path, std::string field, std::string reason)
        : std::runtime_error(path + ": " + (field.empty() ? "" : field + ": ") + reason),
          path_(std::move(path)),
          field_(std::move(field)),
          reason_(std::move(reason)) {}

    const std::string& Path() const { return path_; }
    /// Dotted, as in "buttons.green.face"; empty when the file as a whole is at fault.
    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::string field_;
    std::string reason_;
};

}  // namespace nest

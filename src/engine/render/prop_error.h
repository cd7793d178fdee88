#pragma once

#include <stdexcept>
#include <string>

namespace nest {

/// A data file that cannot be used: which file, which field (a path such as `parts[2].radius`) and
/// why. The message reads `file: field: reason`, one line for the game's start-up to print.
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string field, std::string reason)
        : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + reason),
          file_(std::move(file)),
          field_(std::move(field)),
          reason_(std::move(reason)) {}

    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string file_;
    std::string field_;
    std::string reason_;
};

}  // namespace nest

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace nest {

/// A sound recipe that cannot be used: which file, which field and why. The game refuses to start on one.
class SoundRecipeError : public std::runtime_error {
public:
    /// `field` is a path into the recipe such as `layers[1].envelope.attack`; empty for the whole file.
    SoundRecipeError(std::filesystem::path path, std::string field, std::string reason)
        : std::runtime_error(Describe(path, field, reason)),
          path_(std::move(path)),
          field_(std::move(field)),
          reason_(std::move(reason)) {}

    const std::filesystem::path& Path() const { return path_; }
    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }

private:
    static std::string Describe(const std::filesystem::path& path, const std::string& field,
                                const std::string& reason) {
        std::string text = "sound recipe " + path.string() + ": ";
        if (!field.empty()) text += field + ": ";
        return text + reason;
    }

    std::filesystem::path path_;
    std::string field_;
    std::string reason_;
};

}  // namespace nest

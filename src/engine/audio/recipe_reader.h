#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace nest {

/// Reads one value of a sound recipe, naming the file and the field in every complaint it throws as a
/// `SoundRecipeError`. Members that the reader was not told about are refused, so a misspelt field
/// cannot silently fall back to its default.
class RecipeReader {
public:
    /// Reads and parses the file; throws when it cannot be read or is not JSON.
    static JsonValue LoadFile(const std::filesystem::path& path);

    RecipeReader(const std::filesystem::path& path, const JsonValue& value, std::string field = {});

    const std::filesystem::path& Path() const { return *path_; }
    const JsonValue& Value() const { return *value_; }
    bool Has(std::string_view key) const;

    /// A number member within [min, max]; `fallback` when absent (required when there is none).
    float Number(std::string_view key, float min, float max, std::optional<float> fallback = {}) const;
    /// A whole number member within [min, max].
    int Integer(std::string_view key, int min, int max, std::optional<int> fallback = {}) const;
    std::string String(std::string_view key, std::optional<std::string> fallback = {}) const;
    /// An object member.
    RecipeReader Object(std::string_view key) const;
    /// The elements of an array member, at least `minCount` of them.
    std::vector<RecipeReader> Array(std::string_view key, std::size_t minCount = 0) const;

    /// This value itself, as a number within [min, max] or as a string.
    float AsNumber(float min, float max) const;
    std::string AsString() const;

    /// Refuses this object when it is no object or has a member not in `known`.
    void Expect(std::initializer_list<std::string_view> known) const;

    /// Throws about `key` of this value (or this value itself when `key` is empty).
    [[noreturn]] void Fail(std::string_view key, const std::string& reason) const;

private:
    std::string FieldOf(std::string_view key) const;
    const JsonValue& Member(std::string_view key) const;

    const std::filesystem::path* path_;
    const JsonValue* value_;
    std::string field_;
};

}  // namespace nest

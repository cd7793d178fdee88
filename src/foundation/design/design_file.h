#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/record.h"

namespace nest {

/// Reading the game's design files, whose every problem stops start-up with one line that names the
/// file, the field and the reason.
namespace design_file {

/// Throws a `RecordError` of "path: field: reason".
[[noreturn]] void Fail(std::string_view path, std::string_view field, std::string_view reason);
/// The whole text of a file; fails when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
/// Fails with the first problem of a read, its field and reason; nothing when there is none.
void FailOnProblems(const std::optional<JsonError>& parseError, const std::vector<std::string>& warnings,
                    std::string_view path);

/// Reads a record that must be complete and right.
template <class T>
T Read(std::string_view text, std::string_view path) {
    ReadResult<T> read = ReadJson<T>(text);
    FailOnProblems(read.parseError, read.warnings, path);
    return std::move(read.value);
}

}  // namespace design_file
}  // namespace nest

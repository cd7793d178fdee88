/*
 * Builds the path-prefixed warnings that the record templates report, and turns the problems of a
 * finished read into log lines or a RecordError.
 */
#include "engine/data/record.h"

#include <fmt/format.h>

#include "engine/data/log.h"

namespace nest {

void RecordReader::Warn(std::string_view problem) {
    warnings_.push_back(path_.empty() ? std::string(problem) : fmt::format("{}: {}", path_, problem));
}

bool RecordReader::WrongKind(std::string_view expected, const JsonValue& found) {
    Warn(fmt::format("expected {}, found {}", expected, found.KindName()));
    return false;
}

// Returns the length before the append, which ReadMember hands to resize to undo it: at
// `Board[3]`, entering Level returns 8 and leaves `Board[3].Level`.
std::size_t RecordReader::Enter(std::string_view name) {
    const std::size_t depth = path_.size();
    if (!path_.empty()) path_ += '.';
    path_ += name;
    return depth;
}

std::size_t RecordReader::EnterIndex(std::size_t index) {
    const std::size_t depth = path_.size();
    path_ += fmt::format("[{}]", index);
    return depth;
}

namespace detail {

void LogReadProblems(const std::optional<JsonError>& parseError, const std::vector<std::string>& warnings) {
    if (parseError) LogError("Not JSON: {}", parseError->ToString());
    for (const std::string& warning : warnings) LogWarning("Kept a default: {}", warning);
}

void ThrowReadProblem(const std::optional<JsonError>& parseError, const std::vector<std::string>& warnings) {
    // ReadJson returns at a parse error with no warnings, so front() may only be reached when
    // there is none.
    throw RecordError(parseError ? "Not JSON: " + parseError->ToString() : warnings.front());
}

}  // namespace detail

}  // namespace nest

/*
 * Turns the first problem found in a design file into a thrown `RecordError`, so code that runs
 * after these calls has text that opened or a read with no reported problem.
 */
#include "foundation/design/design_file.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace nest::design_file {

void Fail(std::string_view path, std::string_view field, std::string_view reason) {
    throw RecordError(fmt::format("{}: {}: {}", path, field, reason));
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file.string(), "(file)", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void FailOnProblems(const std::optional<JsonError>& parseError, const std::vector<std::string>& warnings,
                    std::string_view path) {
    if (parseError) Fail(path, "(file)", parseError->ToString());
    if (warnings.empty()) return;
    // A reader's warning is "field: reason".
    const std::string& first = warnings.front();
    // Splits at the first ": " only: "scene: bad value: 7" gives the field "scene" and the reason
    // "bad value: 7". The + 2 below skips the colon and its space.
    const std::size_t colon = first.find(": ");
    if (colon == std::string::npos) Fail(path, "(file)", first);
    Fail(path, first.substr(0, colon), first.substr(colon + 2));
}

}  // namespace nest::design_file

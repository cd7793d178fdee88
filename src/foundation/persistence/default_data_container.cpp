/*
 * Reads shipped text from the content folder and tells whether it stands for no default.
 */
#include "foundation/persistence/default_data_container.h"

#include <fstream>
#include <sstream>

#include "engine/core/app.h"

namespace nest::Varnel::detail {

std::optional<std::string> ReadContent(const std::filesystem::path& path) {
    std::ifstream in(App::Current().Options().contentDir / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsEmptyDefault(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return true;
    const auto last = text.find_last_not_of(" \t\r\n");
    // For a space, `null` and a line break, `first` is 1 and `last` is 4, so 4 - 1 + 1 = 4
    // characters remain.
    return text.substr(first, last - first + 1) == "null";
}

}  // namespace nest::Varnel::detail

/*
 * Lists the stems of one folder's `.json` files; the error-code iterator turns a missing folder
 * into an empty loop instead of an exception.
 */
#include "engine/data/json_files.h"

#include <algorithm>
#include <system_error>

namespace nest {

std::vector<std::string> JsonFileStems(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace nest

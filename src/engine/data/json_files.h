#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nest {

/// The names (without ".json") of the JSON files directly in `folder`, sorted; none when it is missing.
std::vector<std::string> JsonFileStems(const std::filesystem::path& folder);

}  // namespace nest

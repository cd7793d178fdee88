#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace nest {

/// The player's save files in the data folder: each is written whole beside the old one and renamed
/// over it, and one that cannot be read is kept aside for a look rather than overwritten.
class SaveFile {
public:
    /// The JSON object stored at `path` (relative to the data folder). Nothing when there is no file;
    /// nothing too when it cannot be read or is not a JSON object, after moving it aside with an error
    /// line that begins "Failed to read JSON at filePath: ".
    static std::optional<JsonValue> ReadObject(const std::filesystem::path& path);
    /// False when the write failed (logged); the old file is then as it was.
    static bool Write(const std::filesystem::path& path, std::string_view text);
    /// Renames the file to "<name>.damaged-<device local time>" beside it; gives the new path, or
    /// nothing when the rename failed (logged).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
    /// Logs, as warnings naming the file, the members that kept their default while reading it.
    static void LogWarnings(const std::filesystem::path& path, const std::vector<std::string>& warnings);
};

}  // namespace nest

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace nest {

/// The operators' remote configuration: `server/global.json` of the shipped data, which the
/// stand-in server stores as the system object "global"/"globalKey" each time it starts, so that an
/// edit of the file reaches the next start.
struct RemoteConfigSeed {
    static constexpr const char* kFileName = "global.json";
    static constexpr const char* kCollection = "global";
    static constexpr const char* kKey = "globalKey";

    /// The checked text of the file; nothing when there is no file (the server then keeps what it
    /// has). Throws `SettingsError` naming the path, the field and the reason for a wrong one.
    static std::optional<std::string> Load(const std::filesystem::path& path);
};

}  // namespace nest

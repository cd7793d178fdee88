#pragma once

#include <filesystem>

namespace nest {

/// How long the stand-in server's logins last, from `server/server.json` of the shipped data.
struct ServerRules {
    static constexpr const char* kFileName = "server.json";

    double sessionSeconds = 7200;       // a session token's life
    double refreshSeconds = 2592000;    // a refresh token's life
    double refreshMarginSeconds = 300;  // a client renews a session this close to its end

    /// Reads and checks the file; throws `SettingsError` naming the path, the field and the reason.
    static ServerRules Load(const std::filesystem::path& path);
};

}  // namespace nest

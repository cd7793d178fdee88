#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace nest {

/// A settings file that is missing or wrong; the message names the path, the field and the reason.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the game server is and the key that it asks of every client.
struct ServerSettings {
    std::string scheme = "https";
    std::string host;
    int port = 443;
    std::string serverKey;  // 12 letters and digits; lives only in the settings file
};

/// The ad account: the mediation key and one ad unit per kind of ad.
struct AdSettings {
    std::string sdkKey;                // 86 letters, digits, '-' and '_'
    std::string interstitialAdUnitId;  // 16 lower-case hexadecimal digits each
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
};

/// The analytics accounts: product analytics, the attribution app and its event tokens.
struct AnalyticsSettings {
    std::string productEnvironmentKey;
    std::string productCollectUrl;
    std::string attributionAppToken;  // 12 lower-case letters and digits
    /// Attribution event token (6 lower-case letters and digits) of each milestone name.
    std::map<std::string, std::string> attributionEvents;
};

/// The social network's app.
struct SocialSettings {
    std::string appId;
};

/// Where the player is sent outside the game.
struct LinkSettings {
    std::string storePage;  // the app's page in the store (the update prompt)
    std::string support;
    std::string privacy;
};

/// The game's one settings file, `settings.json` of the shipped data: everything that belongs to an
/// account or a build rather than to the game's design.
struct Settings {
    static constexpr const char* kFileName = "settings.json";

    ServerSettings server;
    AdSettings ads;
    AnalyticsSettings analytics;
    SocialSettings social;
    LinkSettings links;
    std::string version;  // the game's own version, dot-separated numbers
    /// The debug tools' password as its 128-bit XXH3 hash, high half first, in 32 lower-case hexadecimal
    /// digits; empty (null in the file): they cannot be unlocked.
    std::string debugPasswordHash;

    /// Reads and checks `path`; throws `SettingsError` naming the path, the field and the reason.
    static Settings Load(const std::filesystem::path& path);
    /// The same for a text, `path` serving only in messages.
    static Settings Parse(const std::string& text, const std::filesystem::path& path);
};

}  // namespace nest

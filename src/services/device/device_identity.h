#pragma once

#include <string>
#include <string_view>

namespace nest {

class DataFolder;

/// The device's unique identifier: made once for each data folder, at random (never from the game's
/// seed), and kept in a file of its own that resetting the game leaves alone. It is the device's
/// login credential: log it only through `Mask`.
class DeviceIdentity {
public:
    static constexpr const char* kFileName = "DeviceIdentifier";

    explicit DeviceIdentity(DataFolder& folder) : folder_(folder) {}

    /// Read from its file, or made and written there on first use.
    const std::string& UniqueIdentifier();

    /// A new random GUID in its hyphenated form (`1b4e28ba-2fa1-11d2-883f-0016d3cca427`).
    static std::string NewGuid();
    /// A secret as it may appear in a log line: its first 4 characters and "…".
    static std::string Mask(std::string_view secret);

private:
    DataFolder& folder_;
    std::string identifier_;
};

}  // namespace nest

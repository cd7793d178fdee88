/*
 * Reads the identifier from its file once and then answers from memory. When there is no file, or
 * its text fails the check, a new random GUID is made, written and returned.
 */
#include "services/device/device_identity.h"

#include <cctype>
#include <random>

#include <fmt/format.h>

#include "engine/data/data_folder.h"
#include "engine/data/log.h"

namespace nest {

namespace {
// Accepts 8 to 128 hex digits and hyphens in any arrangement, so a 36-character GUID passes and
// the places of its hyphens don't matter.
bool LooksLikeIdentifier(const std::string& text) {
    if (text.size() < 8 || text.size() > 128) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}
}  // namespace

const std::string& DeviceIdentity::UniqueIdentifier() {
    if (!identifier_.empty()) return identifier_;
    if (auto stored = folder_.Read(kFileName)) {
        // The file ends with the newline written below, which the check would refuse, so trailing
        // whitespace goes first.
        std::string text = *stored;
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        if (LooksLikeIdentifier(text)) return identifier_ = text;
        LogWarning("The device identifier file is damaged; this device gets a new identifier");
    }
    identifier_ = NewGuid();
    folder_.WriteAtomic(kFileName, identifier_ + "\n");
    LogInfo("New device identifier {}", Mask(identifier_));
    return identifier_;
}

std::string DeviceIdentity::NewGuid() {
    // The device's entropy, not the game's seeded random source: two runs with the same seed must
    // still be two devices.
    std::random_device device;
    // Drawn as `unsigned` because the standard distribution isn't defined for character types.
    std::uniform_int_distribution<unsigned> byte(0, 255);
    unsigned char b[16];
    for (auto& x : b) x = static_cast<unsigned char>(byte(device));
    // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    // Sets the top two bits to binary 10: 0xFF becomes 0xBF.
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return fmt::format(
        "{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:"
        "02x}",
        b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

std::string DeviceIdentity::Mask(std::string_view secret) {
    return std::string(secret.substr(0, 4)) + "…";
}

}  // namespace nest

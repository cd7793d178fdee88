/*
 * Hashes the typed text and compares digits as strings, so a stored hash matches only in the same
 * zero-padded, lower-case form.
 */
#include "foundation/debug/debug_password.h"

#include <fmt/format.h>
#include <xxhash.h>

namespace nest::debug_password {

std::string Hash(std::string_view text) {
    const XXH128_hash_t hash = XXH3_128bits(text.data(), text.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

bool Matches(std::string_view text, std::string_view expected) {
    return !expected.empty() && Hash(text) == expected;
}

}  // namespace nest::debug_password

#pragma once

#include <string>
#include <string_view>

namespace nest {

/// The debug screen's lock: a typed password is compared by its hash only, so the password itself
/// lives nowhere in the game.
namespace debug_password {

/// The 128-bit XXH3 hash of `text`, high half first, as 32 lower-case hexadecimal digits.
std::string Hash(std::string_view text);
/// True when `text` hashes to `expected`; an empty `expected` (no hash set) matches nothing.
bool Matches(std::string_view text, std::string_view expected);

}  // namespace debug_password
}  // namespace nest

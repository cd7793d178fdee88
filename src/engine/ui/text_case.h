#pragma once

#include <string>
#include <string_view>

namespace nest {

/// Upper case for display over Unicode's case mappings: accents stay ("año" to "AÑO") and "ß"
/// becomes "SS". Rich-text tags are cased too, so case a text before marking it up.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace nest

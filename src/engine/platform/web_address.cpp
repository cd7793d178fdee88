#include "engine/platform/web_address.h"

#include <algorithm>
#include <cctype>

namespace nest {

bool IsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char wanted, char given) {
                   // Only the given character is lowered, so prefixes must be written in lower
                   // case.
                   return std::tolower(static_cast<unsigned char>(given)) == wanted;
               });
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
}

}  // namespace nest

#include "engine/ui/text_case.h"

#include <utf8proc.h>

#include "engine/ui/text_utf8.h"

namespace nest {

std::string ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t codePoint : DecodeUtf8(text)) {
        // The one full (one-to-many) mapping the game's languages need; the simple table keeps ß.
        if (codePoint == U'ß') {
            out += "SS";
            continue;
        }
        AppendUtf8(out, static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint))));
    }
    return out;
}

std::string ToLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t codePoint : DecodeUtf8(text))
        AppendUtf8(out, static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint))));
    return out;
}

}  // namespace nest

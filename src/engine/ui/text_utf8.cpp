/*
 * Converts between UTF-8 bytes and UTF-32 code points through utf8proc, one code point at a time.
 */
#include "engine/ui/text_utf8.h"

#include <utf8proc.h>

namespace nest {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count bounds the result's length.
    out.reserve(text.size());
    auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t codePoint = 0;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &codePoint);
        // An error code is negative; stepping a single byte keeps the loop moving, so "a", 0xFF,
        // "b" gives three code points.
        if (used <= 0) {
            out.push_back(U'\uFFFD');
            used = 1;
        } else {
            out.push_back(static_cast<char32_t>(codePoint));
        }
        bytes += used;
        left -= used;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // Four bytes hold the longest UTF-8 sequence.
    utf8proc_uint8_t buffer[4];
    utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t codePoint : text) AppendUtf8(out, codePoint);
    return out;
}

}  // namespace nest

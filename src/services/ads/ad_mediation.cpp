#include "services/ads/ad_mediation.h"

#include <cctype>

namespace nest {

namespace {
/// The number at the start of `text` (0 when there is none) and the rest after the next dot.
long long NextPart(std::string_view& text) {
    long long value = 0;
    std::size_t i = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
           value < 1'000'000'000'000LL)
        value = value * 10 + (text[i++] - '0');
    const auto dot = text.find('.');
    text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    return value;
}
}  // namespace

VersionComparison AdMediation::CompareVersions(std::string_view version, std::string_view other) {
    while (!version.empty() || !other.empty()) {
        const long long a = NextPart(version);
        const long long b = NextPart(other);
        if (a != b) return a < b ? VersionComparison::Lesser : VersionComparison::Greater;
    }
    return VersionComparison::Equal;
}

}  // namespace nest

/*
 * Finds the pixel size of a picture without decoding it, so that a sprite can be laid out before
 * its pixels exist. The extension picks one of three readers: PNG takes two fixed fields, JPEG
 * walks its segments to the frame header, and SVG searches the text of its opening tag. Each gives
 * nothing when the file is too short or does not look as expected, and the caller then has to do
 * without a size.
 */
#include "engine/assets/image_header.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace nest {

namespace {

// Gives fewer bytes than asked when the file is shorter, and none when it cannot be opened, so
// callers check the length before they index.
std::vector<std::uint8_t> ReadStart(const std::filesystem::path& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Reads up to four bytes, highest first: 01 90 gives 400. The caller makes sure that they lie
// inside the buffer.
unsigned BigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    unsigned value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | b[at + i];
    return value;
}

std::optional<glm::ivec2> PngSize(const std::filesystem::path& path) {
    // The signature takes 8 bytes and the first chunk's length and type another 8, so width starts
    // at 16, height at 20, and 24 bytes are enough.
    const auto b = ReadStart(path, 24);
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin()))
        return std::nullopt;
    return glm::ivec2(BigEndian(b, 16, 4), BigEndian(b, 20, 4));
}

std::optional<glm::ivec2> JpegSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    // Here at stands on a segment's FF byte; the bound keeps the reads below, up to at + 8, inside
    // the buffer.
    while (at + 9 < b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const unsigned length = BigEndian(b, at + 2, 2);
        // Start of frame: every SOFn but the huffman, arithmetic-coding and restart markers.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return glm::ivec2(BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2));
        // The length counts its own two bytes but not the two of the marker: a first segment of
        // length 16 moves at from 2 to 20.
        at += 2 + length;
    }
    return std::nullopt;
}

/// An SVG length in pixels (px, pt, pc, mm, cm, in or none); nothing for percentages.
std::optional<float> SvgLength(const std::string& text) {
    std::smatch m;
    static const std::regex kLength(
        R"(^\s*([0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\s*(px|pt|pc|mm|cm|in)?\s*$)");
    // Relative units fail the match too, so "100%" or "2em" gives nothing and SvgSize falls back
    // on the view box.
    if (!std::regex_match(text, m, kLength)) return std::nullopt;
    const float value = std::stof(m[1]);
    const std::string unit = m[2];
    // Uses 96 pixels to the inch, so 72pt, 25.4mm and 1in each give 96.
    if (unit == "pt") return value * 96.0f / 72.0f;
    if (unit == "pc") return value * 16.0f;
    if (unit == "mm") return value * 96.0f / 25.4f;
    if (unit == "cm") return value * 96.0f / 2.54f;
    if (unit == "in") return value * 96.0f;
    return value;
}

std::optional<glm::ivec2> SvgSize(const std::filesystem::path& path) {
    // The whole opening svg tag has to lie within these first 8192 bytes, or no size is found.
    const auto bytes = ReadStart(path, 8192);
    const std::string head(bytes.begin(), bytes.end());
    std::smatch tag;
    static const std::regex kSvgTag(R"(<svg\b([^>]*)>)");
    if (!std::regex_search(head, tag, kSvgTag)) return std::nullopt;
    const std::string attributes = tag[1];
    auto attribute = [&attributes](const char* name) -> std::string {
        std::smatch m;
        // The name must follow a space or start the text, so that asking for width does not pick
        // up stroke-width.
        const std::regex pattern(std::string(R"((?:^|\s))") + name + R"(\s*=\s*["']([^"']*)["'])");
        return std::regex_search(attributes, m, pattern) ? m[1].str() : std::string();
    };
    std::optional<float> width = SvgLength(attribute("width"));
    std::optional<float> height = SvgLength(attribute("height"));
    std::smatch box;
    const std::string viewBox = attribute("viewBox");
    static const std::regex kBox(R"(^\s*(\S+)[\s,]+(\S+)[\s,]+([0-9.]+)[\s,]+([0-9.]+)\s*$)");
    if (std::regex_match(viewBox, box, kBox)) {
        const float boxWidth = std::stof(box[3]), boxHeight = std::stof(box[4]);
        // A lone height or width gets its partner from the view box's proportions: height 50 with
        // a 200 x 100 box gives width 100. When neither is given, the box's own size is used.
        if (!width && height && boxHeight > 0) width = *height * boxWidth / boxHeight;
        if (!height && width && boxWidth > 0) height = *width * boxHeight / boxWidth;
        if (!width) width = boxWidth;
        if (!height) height = boxHeight;
    }
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    // Rounded up, so 10.2 becomes 11 and no part of the drawing falls outside.
    return glm::ivec2(static_cast<int>(std::ceil(*width)), static_cast<int>(std::ceil(*height)));
}

}  // namespace

std::optional<glm::ivec2> ReadImageSize(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".png") return PngSize(path);
    if (extension == ".jpg" || extension == ".jpeg") return JpegSize(path);
    if (extension == ".svg") return SvgSize(path);
    return std::nullopt;
}

}  // namespace nest

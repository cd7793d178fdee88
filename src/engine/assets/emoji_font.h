#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace nest {

/// The colour emoji font, drawing one emoji (a code point sequence) as a square picture.
class EmojiFont {
public:
    /// Emoji are drawn at this many pixels square.
    static constexpr int kPixels = 128;
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    /// The font is opened on the first `Draw`.
    explicit EmojiFont(std::filesystem::path file = kDefaultFile) : file_(std::move(file)) {}
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    /// `utf8` drawn at kPixels square; empty (and one warning) when the font is missing or lacks it.
    Bitmap Draw(const std::string& utf8);

private:
    std::filesystem::path file_;
    void* font_ = nullptr;
    bool tried_ = false;
};

/// "1F37C" or "1F468-200D-1F469" (hexadecimal code points joined by '-', '_' or spaces) as UTF-8;
/// nothing when `codes` is not such a sequence.
std::optional<std::string> EmojiFromCodes(std::string_view codes);

}  // namespace nest

/*
 * Draws emoji as 128 pixel squares with SDL_ttf and turns written code points into the UTF-8 that
 * the drawing needs. The font is opened on the first draw and the attempt is remembered, so a
 * missing font costs one warning and each later draw returns an empty bitmap. Code parsing touches
 * neither the font nor any shared state, so it works without them.
 */
#include "engine/assets/emoji_font.h"

#include <cstring>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/assets/sprite_pixels.h"
#include "engine/data/log.h"

namespace nest {

namespace {

// Noto Color Emoji holds one bitmap size: opened at this size it draws 136 x 128 pixel glyphs.
constexpr int kFontSize = 109;

// Packs the code point into one to four bytes, six bits in each byte after the first. U+1F37C
// becomes F0 9F 8D BC. The caller has to rule out surrogates and values above 10FFFF, which are
// not checked here.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// The first code point of `utf8` (0 when empty).
char32_t FirstCodePoint(const std::string& utf8) {
    if (utf8.empty()) return 0;
    const auto b = static_cast<unsigned char>(utf8[0]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // The mask keeps the payload bits of the lead byte: 1F for two bytes, 0F for three, 07 for
    // four.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int i = 1; i <= extra && i < static_cast<int>(utf8.size()); ++i)
        c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return c;
}

}  // namespace

EmojiFont::~EmojiFont() {
    // font_ is set only when both the library start and the opening succeeded; after a failed
    // opening Draw has already called TTF_Quit, so starts and quits stay paired.
    if (font_) {
        TTF_CloseFont(static_cast<TTF_Font*>(font_));
        TTF_Quit();
    }
}

Bitmap EmojiFont::Draw(const std::string& utf8) {
    if (!tried_) {
        tried_ = true;
        if (TTF_Init() != 0) {
            LogWarning("cannot start the font library: {}", TTF_GetError());
        } else if (!(font_ = TTF_OpenFont(file_.c_str(), kFontSize))) {
            LogWarning("cannot open the emoji font {}: {}", file_.string(), TTF_GetError());
            TTF_Quit();
        }
    }
    auto* font = static_cast<TTF_Font*>(font_);
    if (!font) return {};
    // Tests just the first code point, so a sequence passes even when the font cannot join the
    // rest of it.
    if (!TTF_GlyphIsProvided32(font, FirstCodePoint(utf8))) {
        LogWarning("the emoji font has no {}", utf8);
        return {};
    }
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(drawn);
    if (!rgba) {
        LogWarning("cannot draw the emoji {}: {}", utf8, TTF_GetError());
        return {};
    }
    Bitmap glyph(rgba->w, rgba->h);
    // Copied row by row because the surface's pitch may be longer than its visible pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&glyph.pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);

    // A glyph is a little wider than tall, with empty sides: keep the middle square. A sequence the
    // font cannot join comes out as several glyphs, shrunk to fit instead.
    if (glyph.width <= kPixels + kPixels / 8 && glyph.height == kPixels) {
        Bitmap square(kPixels, kPixels);
        const int left = (glyph.width - kPixels) / 2;
        for (int y = 0; y < kPixels; ++y)
            std::memcpy(&square.pixels[static_cast<std::size_t>(y) * kPixels * 4],
                        &glyph.pixels[(static_cast<std::size_t>(y) * glyph.width + std::max(left, 0)) * 4],
                        static_cast<std::size_t>(std::min(kPixels, glyph.width)) * 4);
        return square;
    }
    return FitBitmap(glyph, {kPixels, kPixels});
}

std::optional<std::string> EmojiFromCodes(std::string_view codes) {
    std::string out;
    std::size_t at = 0;
    while (at < codes.size()) {
        std::size_t end = at;
        while (end < codes.size() && std::isxdigit(static_cast<unsigned char>(codes[end]))) ++end;
        // Requires one to six digits, which also refuses doubled separators and keeps std::stoul
        // from meeting empty or overflowing input.
        if (end == at || end - at > 6) return std::nullopt;
        const auto code =
            static_cast<char32_t>(std::stoul(std::string(codes.substr(at, end - at)), nullptr, 16));
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        AppendUtf8(out, code);
        at = end;
        if (at < codes.size()) {
            if (codes[at] != '-' && codes[at] != '_' && codes[at] != ' ') return std::nullopt;
            // A separator has to be followed by another code, so "1F37C-" is refused as a whole
            // rather than read as one emoji.
            if (++at == codes.size()) return std::nullopt;
        }
    }
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace nest

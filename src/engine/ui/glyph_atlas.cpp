/*
 * Turns a request for a glyph at a base size into a place on a texture page, calling the font
 * library only the first time a combination is asked for. A new glyph is rasterised, given a place
 * by the packer, copied into the page's CPU pixels and remembered in the map. Later requests end
 * at the map lookup.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/ui/font_library.h"

namespace nest {

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int pageSize)
    : fonts_(fonts), pageSize_(pageSize), packer_(pageSize, 1) {}

int GlyphAtlas::BaseSizeFor(float pixelsPerEm) {
    // Sizes are tried in ascending order, so the first match is the smallest that needs no
    // enlarging: 40 gives 64. Above 128 the largest is used and scaled up.
    for (int size : kBaseSizes)
        if (static_cast<float>(size) >= pixelsPerEm) return size;
    return kBaseSizes.back();
}

const AtlasGlyph& GlyphAtlas::Glyph(int face, char32_t codePoint, int baseSize, bool bold,
                                    int outlinePixels) {
    // Each field has its own bits: bold in 0, outline in 1 to 11, base size in 12 to 23, code
    // point in 24 to 47, face from 48. Unicode ends at 0x10FFFF, so a code point fits its 24 bits.
    std::uint64_t key = static_cast<std::uint64_t>(face) << 48 | static_cast<std::uint64_t>(codePoint) << 24 |
                        static_cast<std::uint64_t>(baseSize & 0xFFF) << 12 |
                        static_cast<std::uint64_t>(outlinePixels & 0x7FF) << 1 | (bold ? 1u : 0u);
    auto [it, added] = glyphs_.try_emplace(key);
    AtlasGlyph& glyph = it->second;
    if (!added) return glyph;

    RasterGlyph raster = fonts_.Rasterise(face, codePoint, baseSize, bold, outlinePixels);
    glyph.pixelsPerEm = static_cast<float>(raster.pixelsPerEm);
    glyph.color = raster.color;
    // A blank glyph stays in the map without a page, so a space is rasterised once too.
    if (raster.bitmap.Empty()) return glyph;

    const glm::ivec2 size = glm::ivec2(raster.bitmap.width, raster.bitmap.height) + 2 * kMargin;
    auto placement = packer_.Place(size);
    if (!placement) throw std::length_error("glyph larger than an atlas page");
    // The packer may name a page that has no texture yet, so pages are added until that index
    // exists.
    while (static_cast<int>(pages_.size()) <= placement->page)
        pages_.push_back(std::make_shared<Texture>(pageSize_, pageSize_));
    Texture& page = *pages_[static_cast<std::size_t>(placement->page)];
    std::vector<std::uint8_t>& pixels = page.Pixels();
    const glm::ivec2 ink = placement->position + kMargin;
    const int rowBytes = raster.bitmap.width * 4;
    for (int y = 0; y < raster.bitmap.height; ++y) {
        auto from = raster.bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rowBytes;
        auto to = pixels.begin() + (static_cast<std::ptrdiff_t>(ink.y + y) * pageSize_ + ink.x) * 4;
        std::copy(from, from + rowBytes, to);
    }
    page.MarkDirty();

    glyph.page = pages_[static_cast<std::size_t>(placement->page)];
    // The quad includes the margin, so the offset moves back by the same margin to keep the ink in
    // place.
    glyph.uv = glm::vec4(placement->position, placement->position + size) / static_cast<float>(pageSize_);
    glyph.offset = raster.offset - static_cast<float>(kMargin);
    glyph.size = glm::vec2(size);
    return glyph;
}

}  // namespace nest

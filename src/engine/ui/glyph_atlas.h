#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/shelf_packer.h"

namespace nest {

class FontLibrary;
class Texture;

/// Where a glyph lies in the atlas and how to place it.
struct AtlasGlyph {
    std::shared_ptr<Texture> page;  // null: nothing to draw (a space)
    glm::vec4 uv{0, 0, 0, 0};       // u0, v0 (top), u1, v1 (bottom)
    /// The quad's top-left corner from the pen on the baseline, in pixels at `pixelsPerEm`, y down.
    glm::vec2 offset{0, 0};
    glm::vec2 size{0, 0};  // pixels at `pixelsPerEm`
    float pixelsPerEm = 0.0f;
    bool color = false;  // a colour emoji: drawn untinted
};

/// Glyphs drawn once, on first use, at a few base sizes and packed on shelves into CPU textures,
/// a new page whenever one is full; the renderer uploads the pages when they change. Text drawn at
/// other sizes scales the nearest larger base size, so a handful of images serves every size.
class GlyphAtlas {
public:
    static constexpr std::array<int, 3> kBaseSizes{32, 64, 128};
    /// Clear pixels kept around each glyph inside its quad, so that filtering fades its edge
    /// rather than cutting it.
    static constexpr int kMargin = 1;

    explicit GlyphAtlas(FontLibrary& fonts, int pageSize = 1024);

    /// The base size to draw text of `pixelsPerEm` from.
    static int BaseSizeFor(float pixelsPerEm);
    /// The glyph at a base size, drawn now if it is new. `outlinePixels` (at that size) asks for
    /// the outlined copy that is drawn under the glyph.
    const AtlasGlyph& Glyph(int face, char32_t codePoint, int baseSize, bool bold, int outlinePixels);

    const std::vector<std::shared_ptr<Texture>>& Pages() const { return pages_; }
    std::size_t GlyphCount() const { return glyphs_.size(); }

private:
    FontLibrary& fonts_;
    int pageSize_;
    ShelfPacker packer_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace nest

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"

namespace nest {

class GlyphAtlas;
struct Sprite;

/// Finds the sprite that `<sprite name="...">` names; null when there is none.
using SpriteLookup = std::function<const Sprite*(std::string_view name)>;

/// Vertical metrics of a face, in ems.
struct FaceMetrics {
    float ascent = 0.0f;   // baseline to the top of the line
    float descent = 0.0f;  // baseline to the bottom of the line, positive
};

/// One glyph drawn on the CPU, cropped to its ink.
struct RasterGlyph {
    Bitmap bitmap;  // empty: nothing to draw (a space)
    /// The bitmap's top-left corner from the pen on the baseline, in pixels, y down.
    glm::vec2 offset{0, 0};
    /// The pixel size of an em it was drawn at (colour emoji are never drawn larger than theirs).
    int pixelsPerEm = 0;
    /// Colour emoji are drawn as they are; everything else is white, tinted when drawn.
    bool color = false;
};

/// The game's fonts by family name, their metrics, and single glyphs drawn for the atlas.
///
/// The default family is Quicksand Bold, falling back to M+ for what it lacks and to Noto Color
/// Emoji for emoji; every family added falls back the same way. Metrics are read unhinted at a large
/// size and scale linearly, so layout needs no GL and does not depend on the size drawn. Faces open
/// on first use; a font file that is missing throws then.
class FontLibrary {
public:
    static constexpr std::string_view kDefaultFamily = "Quicksand";
    /// `<b>` thickens a glyph by this much on each side (the game's face is bold already).
    static constexpr float kBoldEmbolden = 1.0f / 32.0f;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Adds or replaces a family from font files in fallback order (M+ and emoji follow them).
    void AddFamily(const std::string& name, const std::vector<std::string>& files);
    bool HasFamily(std::string_view name) const;

    /// The face of `family` that draws `codePoint` (an unknown family reads as the default), or -1
    /// when no face has it.
    int FaceFor(std::string_view family, char32_t codePoint);
    /// The first face of `family`, whose metrics give the family's lines.
    int PrimaryFace(std::string_view family);
    const FaceMetrics& Metrics(int face);
    /// Horizontal advance in ems (a face's missing glyph box when it lacks `codePoint`).
    float Advance(int face, char32_t codePoint, bool bold);
    float Kerning(int face, char32_t left, char32_t right);
    bool IsColorFace(int face) const;

    /// Draws one glyph at `pixelsPerEm`, thickened for `<b>` and grown by `outlinePixels` on each
    /// side when those are asked for (colour glyphs are never outlined, nor thickened).
    RasterGlyph Rasterise(int face, char32_t codePoint, int pixelsPerEm, bool bold, int outlinePixels);
    /// How many glyphs have been drawn so far.
    int RasterisedCount() const { return rasterised_; }

    /// The glyphs drawn so far, packed for the renderer; made on first use.
    GlyphAtlas& Atlas();

    /// Where inline sprites come from; the application wires it to its assets.
    void SetSpriteLookup(SpriteLookup lookup) { spriteLookup_ = std::move(lookup); }
    bool HasSpriteLookup() const { return static_cast<bool>(spriteLookup_); }
    const Sprite* FindSprite(std::string_view name) const;

private:
    struct Face;

    int AddFace(const std::string& file, int fixedPixelsPerEm);
    const std::vector<int>& Family(std::string_view name) const;
    Face& Opened(int face);

    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<std::string, std::vector<int>> families_;
    std::vector<int> fallbacks_;
    std::unique_ptr<GlyphAtlas> atlas_;
    SpriteLookup spriteLookup_;
    int rasterised_ = 0;
};

}  // namespace nest

/*
 * Opens fonts through SDL_ttf and turns code points into metrics, advances and trimmed glyph
 * bitmaps. Faces are kept once per font path and known by index, and a family is an ordered list
 * of indices with the shared fallbacks added. Fonts open on first use: one handle per face for
 * measuring, with results in ems, and one per pixel size for drawing. FaceFor picks the face whose
 * index the measuring and drawing methods then take.
 */
#include "engine/ui/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/sprite_pixels.h"
#include "engine/ui/glyph_atlas.h"

namespace nest {

namespace {

constexpr const char* kQuicksandBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kMplusBold = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf";
constexpr const char* kColorEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The emoji font holds one strike of 128-pixel bitmaps, which it gives at this size.
constexpr int kEmojiPixelsPerEm = 109;
/// Metrics are read at this size, where whole-pixel advances are within 1/512 em.
constexpr int kMetricPixelsPerEm = 256;

// Four bytes per pixel with alpha last: in a bitmap 10 wide, pixel (2, 1) has its alpha at byte
// (10 + 2) * 4 + 3 = 51. The caller must keep x and y inside the bitmap.
std::uint8_t& Alpha(Bitmap& bitmap, int x, int y) {
    return bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4 + 3];
}

/// Renders one glyph as straight RGBA, or an empty image when it has no pixels.
Bitmap RenderGlyph(TTF_Font* font, char32_t codePoint) {
    Bitmap image;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return image;
    // The conversion puts the bytes in the order red, green, blue, alpha, which Alpha and the row
    // copy below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) return image;
    image = Bitmap(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // A surface's rows may be padded, so the source steps by its pitch while the bitmap's rows
        // are packed.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + image.width * 4,
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

struct FontLibrary::Face {
    std::string file;
    int fixedPixelsPerEm = 0;  // a bitmap face (the colour emoji) with a single size
    TTF_Font* metricFont = nullptr;
    int metricPixelsPerEm = 0;
    // Handles by pixel size, owned by the face. They are kept apart from metricFont, so the
    // outline set while stroking a glyph never affects measuring.
    std::unordered_map<int, TTF_Font*> rasterFonts;
    FaceMetrics metrics;
    std::unordered_map<char32_t, float> advances;

    ~Face() {
        if (metricFont) TTF_CloseFont(metricFont);
        for (auto& [size, font] : rasterFonts) TTF_CloseFont(font);
    }

    TTF_Font* Open(int pixelsPerEm) const {
        TTF_Font* font = TTF_OpenFont(file.c_str(), pixelsPerEm);
        if (font == nullptr) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
        // Without hinting, glyph shapes aren't fitted to the pixel grid, so metrics read at one
        // size hold closely at others.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    TTF_Font* RasterFont(int pixelsPerEm) {
        auto [it, added] = rasterFonts.try_emplace(pixelsPerEm, nullptr);
        if (added) it->second = Open(pixelsPerEm);
        return it->second;
    }
};

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // The fallbacks must be set before the first family is added, since AddFamily copies them into
    // its list.
    fallbacks_ = {AddFace(kMplusBold, 0), AddFace(kColorEmoji, kEmojiPixelsPerEm)};
    AddFamily(std::string(kDefaultFamily), {kQuicksandBold});
}

FontLibrary::~FontLibrary() {
    // Faces close their fonts as they are destroyed, which has to happen before TTF_Quit. The
    // atlas was built with a reference to this library, so it goes first.
    atlas_.reset();
    faces_.clear();
    TTF_Quit();
}

int FontLibrary::AddFace(const std::string& file, int fixedPixelsPerEm) {
    // A known path returns its existing index and keeps its first fixed size, so a family that
    // names the emoji file still gets it as a bitmap face.
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->file == file) return static_cast<int>(i);
    auto face = std::make_unique<Face>();
    // Only the path is recorded here. A missing font shows up as an exception from the first call
    // that opens it.
    face->file = file;
    face->fixedPixelsPerEm = fixedPixelsPerEm;
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size() - 1);
}

void FontLibrary::AddFamily(const std::string& name, const std::vector<std::string>& files) {
    std::vector<int> faces;
    for (const std::string& file : files) faces.push_back(AddFace(file, 0));
    // A fallback that the family already lists keeps its earlier place and isn't added twice.
    for (int fallback : fallbacks_)
        if (std::find(faces.begin(), faces.end(), fallback) == faces.end()) faces.push_back(fallback);
    families_[name] = std::move(faces);
}

bool FontLibrary::HasFamily(std::string_view name) const {
    return families_.contains(std::string(name));
}

const std::vector<int>& FontLibrary::Family(std::string_view name) const {
    auto it = name.empty() ? families_.end() : families_.find(std::string(name));
    // Empty and unknown names get the default family, which the constructor registers, so the
    // iterator can be dereferenced.
    if (it == families_.end()) it = families_.find(std::string(kDefaultFamily));
    return it->second;
}

FontLibrary::Face& FontLibrary::Opened(int face) {
    Face& f = *faces_.at(static_cast<std::size_t>(face));
    if (f.metricFont == nullptr) {
        f.metricPixelsPerEm = f.fixedPixelsPerEm > 0 ? f.fixedPixelsPerEm : kMetricPixelsPerEm;
        f.metricFont = f.Open(f.metricPixelsPerEm);
        auto em = static_cast<float>(f.metricPixelsPerEm);
        f.metrics.ascent = static_cast<float>(TTF_FontAscent(f.metricFont)) / em;
        // SDL_ttf gives the descent as a negative number below the baseline. It is stored as a
        // positive share of the em: -64 at 256 pixels becomes 0.25.
        f.metrics.descent = static_cast<float>(-TTF_FontDescent(f.metricFont)) / em;
    }
    return f;
}

int FontLibrary::FaceFor(std::string_view family, char32_t codePoint) {
    // The family's order is the order of preference, and a later face is opened only when the
    // earlier ones lack the glyph. The result is -1 when none has it, an index the other methods
    // reject by throwing.
    for (int face : Family(family))
        if (TTF_GlyphIsProvided32(Opened(face).metricFont, codePoint) != 0) return face;
    return -1;
}

int FontLibrary::PrimaryFace(std::string_view family) {
    return Family(family).front();
}

const FaceMetrics& FontLibrary::Metrics(int face) {
    return Opened(face).metrics;
}

bool FontLibrary::IsColorFace(int face) const {
    return faces_.at(static_cast<std::size_t>(face))->fixedPixelsPerEm > 0;
}

float FontLibrary::Advance(int face, char32_t codePoint, bool bold) {
    Face& f = Opened(face);
    // The cache holds the regular advance, and the bold extra is added on return, so one entry
    // serves both.
    auto [it, added] = f.advances.try_emplace(codePoint, 0.0f);
    if (added) {
        int advance = 0;
        TTF_GlyphMetrics32(f.metricFont, codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
        it->second = static_cast<float>(advance) / static_cast<float>(f.metricPixelsPerEm);
    }
    // Emboldening thickens both sides, hence twice the amount. Colour faces are never emboldened,
    // here or in Rasterise.
    return it->second + (bold && f.fixedPixelsPerEm == 0 ? 2.0f * kBoldEmbolden : 0.0f);
}

float FontLibrary::Kerning(int face, char32_t left, char32_t right) {
    Face& f = Opened(face);
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f.metricFont, left, right)) /
           static_cast<float>(f.metricPixelsPerEm);
}

// Draws the glyph, strokes it if asked, trims it to its visible pixels and shrinks it if it came
// from the bitmap face. The offset leads from the pen to the bitmap's top left corner, y down. A
// glyph without pixels, such as a space, returns an empty bitmap with its colour flag and size
// still set.
RasterGlyph FontLibrary::Rasterise(int face, char32_t codePoint, int pixelsPerEm, bool bold,
                                   int outlinePixels) {
    Face& f = Opened(face);
    RasterGlyph out;
    out.color = f.fixedPixelsPerEm > 0;
    // A colour glyph is never enlarged: asked for 200 it reports 109, and the caller scales by the
    // reported size. Asked for 40 it is shrunk to 40 below.
    out.pixelsPerEm = out.color ? std::min(pixelsPerEm, f.fixedPixelsPerEm) : pixelsPerEm;
    TTF_Font* font = f.RasterFont(out.color ? f.fixedPixelsPerEm : pixelsPerEm);
    int stroke = 0;
    if (!out.color) {
        stroke = outlinePixels;
        // Bold is a wider stroke, at least one pixel so that it shows at small sizes, and it adds
        // to the outline.
        if (bold)
            stroke +=
                std::max(1, static_cast<int>(std::lround(kBoldEmbolden * static_cast<float>(pixelsPerEm))));
    }

    // SDL_ttf puts the pen at the left edge (or right of a negative left bearing) and the
    // baseline at the ascent; a stroked glyph is moved right and down by the stroke.
    int minX = 0;
    TTF_GlyphMetrics32(font, codePoint, &minX, nullptr, nullptr, nullptr, nullptr);
    glm::ivec2 pen{-std::min(0, minX), TTF_FontAscent(font)};
    Bitmap image = RenderGlyph(font, codePoint);
    ++rasterised_;
    if (image.Empty()) return out;

    if (stroke > 0) {
        // The stroke is a ring around the outline, so the glyph itself is merged in to fill it.
        TTF_SetFontOutline(font, stroke);
        Bitmap stroked = RenderGlyph(font, codePoint);
        // The font handle is shared by later calls at this size, so the outline has to be taken
        // off again.
        TTF_SetFontOutline(font, 0);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                int sx = x + stroke, sy = y + stroke;
                if (sx >= stroked.width || sy >= stroked.height) continue;
                std::uint8_t& a = Alpha(stroked, sx, sy);
                // The larger alpha is kept, so the soft edges where glyph and ring overlap can't
                // overflow a byte.
                a = std::max(a, Alpha(image, x, y));
            }
        image = std::move(stroked);
        pen += glm::ivec2(stroke, stroke);
    }

    // The bounds start inside out, so x1 is still -1 after the scan when no pixel was visible.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (Alpha(image, x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return out;
    out.bitmap = Bitmap(x1 - x0 + 1, y1 - y0 + 1);
    // With the pen at (2, 80) and the first visible pixel at (5, 20), the offset is (3, -60): 3
    // right of the pen and 60 above the baseline.
    out.offset = glm::vec2(glm::ivec2(x0, y0) - pen);
    for (int y = 0; y < out.bitmap.height; ++y) {
        auto from = image.pixels.begin() + ((static_cast<std::ptrdiff_t>(y0 + y) * image.width) + x0) * 4;
        std::copy(from, from + out.bitmap.width * 4,
                  out.bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.bitmap.width * 4);
    }
    if (out.color) {
        // The one strike is averaged down on the CPU: the GPU's plain filtering would alias it.
        float scale = static_cast<float>(out.pixelsPerEm) / static_cast<float>(f.fixedPixelsPerEm);
        if (scale < 1.0f) {
            // The size is rounded to whole pixels, at least one: 100 by 80 at 40/109 becomes 37 by
            // 29. The offset then follows the rounded ratios and not `scale`, so it matches the
            // bitmap, and it must be adjusted while the old size is still there.
            glm::vec2 size =
                glm::max(glm::round(glm::vec2(out.bitmap.width, out.bitmap.height) * scale), 1.0f);
            out.offset *= size / glm::vec2(out.bitmap.width, out.bitmap.height);
            out.bitmap = ResizeBitmap(out.bitmap, glm::ivec2(size));
        }
    }
    return out;
}

GlyphAtlas& FontLibrary::Atlas() {
    // The atlas is made on the first request and the same one is returned from then on.
    if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>(*this);
    return *atlas_;
}

const Sprite* FontLibrary::FindSprite(std::string_view name) const {
    // Until a lookup is set, every name gives null.
    return spriteLookup_ ? spriteLookup_(name) : nullptr;
}

}  // namespace nest

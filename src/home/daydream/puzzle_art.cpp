/*
 * Builds the drawn parts of one puzzle from a single picture. PuzzleArt::Of looks the puzzle up in
 * a cache kept by the app, and on a miss Make cuts the outlines, sizes the textures and hands out
 * sprites at once, leaving the pixels to pending fills. Those fills run later through the Draw
 * functions, which turn outlines into a mask of coverage and distance, colour it and write bytes
 * with Put. Because a fill outlives the call to Make, it captures its own copies of the cut and
 * the sprite.
 */
#include "home/daydream/puzzle_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "home/daydream/day_dream_data.h"

namespace nest {

namespace {

/// The picture's longer side when it is cut: the pieces are drawn from it at this size.
constexpr int kPictureSide = 1200;
/// The album's blurred picture: its longer side, and the blur's reach in its pixels.
constexpr int kBlurSide = 480;
constexpr int kBlurRadius = 7;
// Repeated box blurs come close to a Gaussian. Each pass reaches 7 pixels, so three spread a pixel
// over 21 to either side.
constexpr int kBlurPasses = 3;
constexpr int kClearSide = 600;
/// Room between pieces on their shared texture, in pixels.
constexpr int kSheetGap = 2;
/// The darker band inside a piece's outline, in pixels, and how dark it gets at the very edge.
constexpr float kRimPixels = 5.0f;
// A factor on the picture's colour: 0.62 keeps 62% of it at the outline.
constexpr float kRimShade = 0.62f;
/// Shadows are drawn at half the pieces' resolution, blurred, and reach this far past a piece.
constexpr float kShadowScale = 0.5f;
// In picture units, so 12 shadow pixels at half scale. The two blurs of radius 5 reach 10 of them,
// which lets the shadow fade out before its rectangle ends; a larger blur needs a larger pad.
constexpr float kShadowPad = 24.0f;
constexpr int kShadowBlur = 5;
constexpr float kShadowAlpha = 0.5f;
constexpr glm::vec3 kShadowColour{0.16f, 0.09f, 0.12f};
/// The empty board: paper with a faint cocoa line round every slot, at half resolution.
constexpr float kSlotsScale = 0.5f;
constexpr glm::vec3 kPaper{0.97f, 0.94f, 0.9f};
constexpr glm::vec3 kSlotLine{0.55f, 0.42f, 0.38f};
constexpr float kSlotLineAlpha = 0.45f;
// In pixels of the half-size board, measured from the middle of the line.
constexpr float kSlotLineHalfWidth = 0.9f;

/// A picture's pixels as the cut reads them: the sprite's rectangle of its texture.
struct SourcePixels {
    // Borrowed from the sprite's texture, which has to outlive this reader.
    const std::vector<std::uint8_t>* pixels = nullptr;
    // The whole texture's width in pixels, not the sprite's, since rows are stepped in texture
    // memory.
    int stride = 0;
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{0, 0};

    explicit SourcePixels(const Sprite& sprite) {
        Texture& texture = *sprite.texture;
        // Has to come before the pixels are read, as the texture may not have been filled yet.
        texture.MakePixels();
        pixels = &texture.Pixels();
        stride = texture.Width();
        // Rounded because a share times the texture's size can land just under a whole pixel, and
        // truncating would then read one pixel off.
        origin =
            glm::ivec2(glm::round(glm::vec2(sprite.uv.x * texture.Width(), sprite.uv.y * texture.Height())));
        size = glm::ivec2(sprite.size);
    }
    // Takes sprite coordinates and returns channels from 0 to 1. Coordinates outside the sprite
    // are clamped to its nearest edge pixel, so a piece's margin past the picture's border never
    // reads a neighbour on the texture.
    glm::vec4 At(int x, int y) const {
        x = std::clamp(x, 0, size.x - 1);
        y = std::clamp(y, 0, size.y - 1);
        const std::size_t i = (static_cast<std::size_t>(origin.y + y) * stride + origin.x + x) * 4;
        return glm::vec4((*pixels)[i], (*pixels)[i + 1], (*pixels)[i + 2], (*pixels)[i + 3]) / 255.0f;
    }
};

/// Coverage of an outline over a grid of pixels, and each pixel's distance to the outline.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> alpha;
    // Unsigned: `inside` tells which side of the outline the pixel is on.
    std::vector<float> distance;  // in pixels; large far from the outline
    std::vector<bool> inside;
};

// Projects p onto the line through a and b and clamps to the segment's ends. With a (0, 0), b (10,
// 0) and p (13, 4), t is 1.3, clamped to 1, and the distance is 5. Here `length` holds the squared
// length; when it is zero the distance to a is used.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float length = glm::dot(ab, ab);
    const float t = length > 0 ? std::clamp(glm::dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

/// Pixel (x, y) of the grid covers picture units from origin + (x, y) / scale.
Mask MakeMask(const std::vector<std::vector<glm::vec2>>& outlines, glm::vec2 origin, float scale, int width,
              int height, float band) {
    Mask mask;
    mask.width = width;
    mask.height = height;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    mask.alpha.assign(count, 0.0f);
    // Distances under `band` come out exact; farther pixels may keep this large value. Callers
    // therefore pass a band wider than the distance they go on to read.
    mask.distance.assign(count, 1e9f);
    mask.inside.assign(count, false);
    std::vector<float> crossings;
    for (const auto& outline : outlines) {
        std::vector<glm::vec2> points;
        points.reserve(outline.size());
        for (glm::vec2 p : outline) points.push_back((p - origin) * scale);
        for (int y = 0; y < height; ++y) {
            // Rows are tested at pixel centres.
            const float py = y + 0.5f;
            crossings.clear();
            // j starts at the last point, which closes the outline. An empty outline skips the
            // loop, as i is not below 0.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const glm::vec2 a = points[j];
                const glm::vec2 b = points[i];
                // The half-open test counts a point lying exactly on the row for only one of two
                // edges passing through it, so crossings pair up. It also drops level edges, which
                // would divide by zero below.
                if ((a.y > py) != (b.y > py))
                    crossings.push_back(a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                // Fills pixels whose centres lie between the pair. Crossings at 2.3 and 5.6 give
                // x0 = 2 and x1 = 5, that is centres 2.5 to 5.5.
                const int x0 = std::max(0, static_cast<int>(std::ceil(crossings[k] - 0.5f)));
                const int x1 = std::min(width - 1, static_cast<int>(std::ceil(crossings[k + 1] - 0.5f)) - 1);
                // Set rather than toggled, so several outlines add up to their union.
                for (int x = x0; x <= x1; ++x) mask.inside[static_cast<std::size_t>(y) * width + x] = true;
            }
        }
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const glm::vec2 a = points[j];
            const glm::vec2 b = points[i];
            // Only the segment's box grown by the band is visited, which keeps long outlines
            // cheap. A segment wholly off the grid leaves an empty range.
            const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(a, b) - band)), glm::ivec2(0));
            const glm::ivec2 high =
                glm::min(glm::ivec2(glm::ceil(glm::max(a, b) + band)), glm::ivec2(width - 1, height - 1));
            for (int y = low.y; y <= high.y; ++y)
                for (int x = low.x; x <= high.x; ++x) {
                    float& d = mask.distance[static_cast<std::size_t>(y) * width + x];
                    d = std::min(d, SegmentDistance({x + 0.5f, y + 0.5f}, a, b));
                }
        }
    }
    // Turns distance into a soft edge one pixel wide: a centre on the outline gets 0.5, one 0.2
    // inside gets 0.7, one 0.2 outside gets 0.3, and beyond half a pixel it is 1 or 0.
    for (std::size_t i = 0; i < count; ++i)
        mask.alpha[i] = mask.inside[i] ? std::min(1.0f, 0.5f + mask.distance[i])
                                       : std::max(0.0f, 0.5f - mask.distance[i]);
    return mask;
}

// Averages along rows, then along columns, which equals a square box at far less cost. Channels
// are interleaved and blurred separately, and a running sum makes the work per value independent
// of the radius.
void BoxBlur(std::vector<float>& values, int width, int height, int radius, int channels) {
    std::vector<float> out(values.size());
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? height : width;
        const int length = horizontal ? width : height;
        for (int line = 0; line < lines; ++line)
            for (int c = 0; c < channels; ++c) {
                // Past either end the edge value repeats, so borders do not darken and the divisor
                // stays the same.
                auto at = [&](int i) -> std::size_t {
                    i = std::clamp(i, 0, length - 1);
                    const int x = horizontal ? i : line;
                    const int y = horizontal ? line : i;
                    return (static_cast<std::size_t>(y) * width + x) * channels + c;
                };
                float sum = 0;
                for (int i = -radius; i <= radius; ++i) sum += values[at(i)];
                for (int i = 0; i < length; ++i) {
                    out[at(i)] = sum / static_cast<float>(2 * radius + 1);
                    // Slides the window by one: with radius 1, moving from 2 to 3 adds value 4 and
                    // drops value 1.
                    sum += values[at(i + radius + 1)] - values[at(i - radius)];
                }
            }
        // The swap lets the column pass read what the row pass wrote.
        values.swap(out);
    };
    pass(true);
    pass(false);
}

// Overwrites the pixel without blending. Clamping matters because the blur's running sums can
// stray slightly outside 0 to 1 and would wrap in a byte. The caller keeps x and y within the
// texture.
void Put(Texture& target, int x, int y, glm::vec4 rgba) {
    const std::size_t i = (static_cast<std::size_t>(y) * target.Width() + x) * 4;
    std::vector<std::uint8_t>& pixels = target.Pixels();
    for (int c = 0; c < 4; ++c)
        pixels[i + c] = static_cast<std::uint8_t>(std::lround(std::clamp(rgba[c], 0.0f, 1.0f) * 255.0f));
}

// Names a rectangle of a shared texture as a sprite, with its corners as shares of the page.
// Sharing ownership keeps the sheet alive as long as a sprite uses it.
Sprite SheetSprite(const std::string& name, const std::shared_ptr<Texture>& texture, glm::ivec2 at,
                   glm::ivec2 size) {
    Sprite sprite;
    sprite.name = name;
    sprite.texture = texture;
    sprite.size = size;
    const glm::vec2 page(texture->Width(), texture->Height());
    sprite.uv = {glm::vec2(at) / page, glm::vec2(at + size) / page};
    return sprite;
}

// Draws at one pixel per picture unit, so the mask's distances are also picture units here. `at`
// is the piece's corner on the sheet, and the source is read at each pixel's centre.
void DrawPiece(Texture& target, glm::ivec2 at, glm::ivec2 size, const PuzzleCut& cut, int piece,
               const Sprite& picture) {
    const SourcePixels source(picture);
    const glm::vec4 rect = cut.PieceRect(piece);
    const glm::vec2 origin(rect.x, rect.y);
    const glm::vec2 perUnit = glm::vec2(source.size) / cut.picture;
    // The extra 2 pixels keep every distance the rim reads below the band, hence exact.
    const Mask mask = MakeMask({cut.outlines[static_cast<std::size_t>(piece)]}, origin, 1.0f, size.x, size.y,
                               kRimPixels + 2);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * size.x + x;
            if (mask.alpha[i] <= 0) continue;
            const glm::vec2 p = (origin + glm::vec2(x + 0.5f, y + 0.5f)) * perUnit;
            glm::vec4 colour = source.At(static_cast<int>(p.x), static_cast<int>(p.y));
            if (mask.inside[i] && mask.distance[i] < kRimPixels) {
                // Squaring t crowds the shade against the outline: at the edge the factor is 0.62,
                // halfway in it is 0.715, and from 5 pixels on the colour is untouched.
                const float t = mask.distance[i] / kRimPixels;
                colour = glm::vec4(glm::vec3(colour) * glm::mix(kRimShade, 1.0f, t * t), colour.a);
            }
            // Multiplied, so the picture's own transparency survives inside the piece.
            colour.a *= mask.alpha[i];
            Put(target, at.x + x, at.y + y, colour);
        }
}

void DrawShadow(Texture& target, glm::ivec2 at, glm::ivec2 size, const PuzzleCut& cut, int piece) {
    const glm::vec4 rect = cut.PieceRect(piece);
    const glm::vec2 origin = glm::vec2(rect.x, rect.y) - kShadowPad;
    // A band of 2 is enough because only coverage is used, and that changes within half a pixel of
    // the outline.
    Mask mask =
        MakeMask({cut.outlines[static_cast<std::size_t>(piece)]}, origin, kShadowScale, size.x, size.y, 2);
    // One box pass falls off in a straight ramp; the second rounds it.
    BoxBlur(mask.alpha, size.x, size.y, kShadowBlur, 1);
    BoxBlur(mask.alpha, size.x, size.y, kShadowBlur, 1);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            Put(target, at.x + x, at.y + y,
                glm::vec4(kShadowColour,
                          mask.alpha[static_cast<std::size_t>(y) * size.x + x] * kShadowAlpha));
}

// One mask holds all outlines, and only its distances are used: each pixel takes the nearest line,
// so an edge shared by two pieces is not drawn darker.
void DrawSlots(Texture& target, const PuzzleCut& cut) {
    const Mask mask =
        MakeMask(cut.outlines, {0, 0}, kSlotsScale, target.Width(), target.Height(), kSlotLineHalfWidth + 2);
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            float d = mask.distance[static_cast<std::size_t>(y) * target.Width() + x];
            // The picture's own border is a slot line too.
            d = std::min({d, x + 0.5f, y + 0.5f, target.Width() - x - 0.5f, target.Height() - y - 0.5f});
            // Full strength up to 0.4 pixels from the line, half at 0.9, and nothing from 1.4 on.
            const float line = std::clamp(kSlotLineHalfWidth + 0.5f - d, 0.0f, 1.0f) * kSlotLineAlpha;
            Put(target, x, y, glm::vec4(glm::mix(kPaper, kSlotLine, line), 1.0f));
        }
}

// Reads source and target pixel for pixel, so the target must have the picture's size.
void DrawBlur(Texture& target, const Sprite& picture) {
    const SourcePixels source(picture);
    const int width = target.Width();
    const int height = target.Height();
    std::vector<float> values(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const glm::vec4 c = source.At(x, y);
            for (int k = 0; k < 4; ++k) values[(static_cast<std::size_t>(y) * width + x) * 4 + k] = c[k];
        }
    for (int pass = 0; pass < kBlurPasses; ++pass) BoxBlur(values, width, height, kBlurRadius, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
            // The blurred alpha is dropped: the result is opaque.
            Put(target, x, y, {values[i], values[i + 1], values[i + 2], 1.0f});
        }
}

// Depends on the puzzle alone, so its cut is the same in every run: Id 3 with Size 12 gives 3 *
// 7919 + 12 = 23769. Changing the formula changes the shape of every puzzle's pieces.
std::uint64_t SeedOf(const DayDreamData& puzzle) {
    return static_cast<std::uint64_t>(puzzle.Id) * 7919u + static_cast<std::uint64_t>(puzzle.Size);
}

PuzzleArt Make(App& app, const DayDreamData& puzzle) {
    Assets& assets = app.GetAssets();
    PuzzleArt art;
    const Sprite& picture = assets.GetSprite(puzzle.Picture, kPictureSide);
    art.clear = assets.GetSprite(puzzle.Picture, kClearSide);
    const Sprite& small = assets.GetSprite(puzzle.Picture, kBlurSide);
    auto blur = std::make_shared<Texture>(static_cast<int>(small.size.x), static_cast<int>(small.size.y));
    blur->AddPendingFill([small](Texture& target) { DrawBlur(target, small); });
    art.blur = SheetSprite(puzzle.Picture + "#blur", blur, {0, 0}, glm::ivec2(small.size));

    // Cutting in the sprite's own size makes one cut unit one pixel of the picture.
    art.cut = PuzzleCut::Make(puzzle.Size, SeedOf(puzzle), picture.size);
    const PuzzleCut& cut = art.cut;
    // With no grid the album's pictures are still returned, while slots, pieces and shadows stay
    // empty.
    if (cut.Count() == 0) return art;
    auto slots = std::make_shared<Texture>(static_cast<int>(std::ceil(cut.picture.x * kSlotsScale)),
                                           static_cast<int>(std::ceil(cut.picture.y * kSlotsScale)));
    slots->AddPendingFill([cut](Texture& target) { DrawSlots(target, cut); });
    art.slots = SheetSprite(puzzle.Picture + "#slots", slots, {0, 0}, {slots->Width(), slots->Height()});

    // Cells and margins are equal throughout, so piece 0 gives the size for all. A 300 by 300 cell
    // has a margin of 84 and a piece of 468 by 468; its shadow is (468 + 48) / 2 = 258 pixels a
    // side.
    const glm::vec4 first = cut.PieceRect(0);
    const glm::ivec2 pieceSize(glm::ceil(glm::vec2(first.z - first.x, first.w - first.y)));
    const glm::ivec2 shadowSize(glm::ceil((glm::vec2(pieceSize) + 2 * kShadowPad) * kShadowScale));
    auto pieces =
        std::make_shared<Texture>((pieceSize.x + kSheetGap) * cut.cols, (pieceSize.y + kSheetGap) * cut.rows);
    auto shadows = std::make_shared<Texture>((shadowSize.x + kSheetGap) * cut.cols,
                                             (shadowSize.y + kSheetGap) * cut.rows);
    art.shadowPad = kShadowPad;
    for (int n = 0; n < cut.Count(); ++n) {
        const glm::ivec2 slot(n % cut.cols, n / cut.cols);
        // Sheets use the grid's own order. At a piece size of 468, column 2 starts at 2 * 470 =
        // 940.
        const glm::ivec2 pieceAt = slot * (pieceSize + kSheetGap);
        const glm::ivec2 shadowAt = slot * (shadowSize + kSheetGap);
        // Each fill writes only its own rectangle, so their order does not matter.
        pieces->AddPendingFill([cut, n, pieceAt, pieceSize, picture](Texture& target) {
            DrawPiece(target, pieceAt, pieceSize, cut, n, picture);
        });
        shadows->AddPendingFill([cut, n, shadowAt, shadowSize](Texture& target) {
            DrawShadow(target, shadowAt, shadowSize, cut, n);
        });
        // Pushed in order of n, which keeps the index equal to the piece number.
        art.pieces.push_back(
            SheetSprite(fmt::format("{}#piece{}", puzzle.Picture, n), pieces, pieceAt, pieceSize));
        art.shadows.push_back(
            SheetSprite(fmt::format("{}#shadow{}", puzzle.Picture, n), shadows, shadowAt, shadowSize));
    }
    return art;
}

struct ArtCache {
    // Held by pointer, so references given out stay valid as other puzzles are added.
    std::map<std::string, std::unique_ptr<PuzzleArt>> art;
};

}  // namespace

const PuzzleArt& PuzzleArt::Of(App& app, const DayDreamData& puzzle) {
    ArtCache& cache = app.Static<ArtCache>();
    // Picture and size are part of the key, so a puzzle whose data differs gets art of its own.
    const std::string key = fmt::format("{}|{}|{}", puzzle.Id, puzzle.Picture, puzzle.Size);
    // A new key inserts a null pointer, which the next line fills.
    std::unique_ptr<PuzzleArt>& art = cache.art[key];
    if (!art) art = std::make_unique<PuzzleArt>(Make(app, puzzle));
    return *art;
}

}  // namespace nest

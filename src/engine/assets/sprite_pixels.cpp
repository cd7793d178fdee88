/*
 * Makes the pixels behind sprites: SVG drawings, resized pictures and the checker that stands for
 * a missing one. FitBitmap is the common last step, bringing a picture to the exact size reserved
 * for it without changing its proportions. It relies on ResizeBitmap, which multiplies colours by
 * alpha, resamples along x and then y, and divides alpha out again. Empty input passes through as
 * an empty bitmap, which lets the caller choose a substitute.
 */
#include "engine/assets/sprite_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/data/log.h"
#include "engine/render/surface_bitmap.h"

namespace nest {

namespace {

// Colours are weighted by their alpha before averaging, so the hidden colour of fully transparent
// pixels does not bleed into the edges as a fringe.
std::vector<glm::vec4> Premultiplied(const Bitmap& b) {
    std::vector<glm::vec4> out(static_cast<std::size_t>(b.width) * b.height);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float a = b.pixels[i * 4 + 3] / 255.0f;
        out[i] = {b.pixels[i * 4] / 255.0f * a, b.pixels[i * 4 + 1] / 255.0f * a,
                  b.pixels[i * 4 + 2] / 255.0f * a, a};
    }
    return out;
}

Bitmap Straight(const std::vector<glm::vec4>& colors, glm::ivec2 size) {
    Bitmap out(size.x, size.y);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const glm::vec4 c = glm::clamp(colors[i], 0.0f, 1.0f);
        // Undoes the weighting. A pixel with no alpha has no colour to recover and becomes black,
        // which avoids dividing by zero.
        const glm::vec3 rgb = c.a > 0.0f ? glm::vec3(c) / c.a : glm::vec3(0.0f);
        for (int k = 0; k < 3; ++k)
            out.pixels[i * 4 + k] = static_cast<std::uint8_t>(std::lround(std::min(rgb[k], 1.0f) * 255.0f));
        out.pixels[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(c.a * 255.0f));
    }
    return out;
}

/// Resamples one axis: each output pixel averages the source span it covers, or interpolates
/// between the two nearest source pixels when it is smaller than one.
std::vector<glm::vec4> ResampleAxis(const std::vector<glm::vec4>& in, glm::ivec2 size, int outLength,
                                    bool alongX) {
    const int length = alongX ? size.x : size.y;
    const int lines = alongX ? size.y : size.x;
    const glm::ivec2 outSize = alongX ? glm::ivec2(outLength, size.y) : glm::ivec2(size.x, outLength);
    std::vector<glm::vec4> out(static_cast<std::size_t>(outSize.x) * outSize.y);
    auto at = [&](int line, int i) -> const glm::vec4& {
        return alongX ? in[static_cast<std::size_t>(line) * size.x + i]
                      : in[static_cast<std::size_t>(i) * size.x + line];
    };
    const float scale = static_cast<float>(length) / outLength;
    for (int line = 0; line < lines; ++line)
        for (int o = 0; o < outLength; ++o) {
            glm::vec4 sum(0.0f);
            if (scale > 1.0f) {
                // Shrinking 5 pixels to 2 gives scale 2.5: the first output takes pixels 0 and 1
                // whole and half of pixel 2, and the sum is divided by 2.5. The limit to length
                // guards against end rounding up past the last pixel.
                const float start = o * scale, end = start + scale;
                for (int i = static_cast<int>(start); i < std::min(static_cast<int>(std::ceil(end)), length);
                     ++i) {
                    const float weight = std::min(end, i + 1.0f) - std::max(start, static_cast<float>(i));
                    sum += at(line, i) * weight;
                }
                sum /= scale;
            } else {
                // Lines up pixel centres. Growing 2 pixels to 4, output 1 has its centre at 0.25
                // and mixes three quarters of pixel 0 with one quarter of pixel 1; the clamp
                // repeats the edge pixels instead of reading outside.
                const float centre =
                    std::clamp((o + 0.5f) * scale - 0.5f, 0.0f, static_cast<float>(length - 1));
                const int i = static_cast<int>(centre);
                const float t = centre - i;
                sum = at(line, i) * (1.0f - t) + at(line, std::min(i + 1, length - 1)) * t;
            }
            out[alongX ? static_cast<std::size_t>(line) * outSize.x + o
                       : static_cast<std::size_t>(o) * outSize.x + line] = sum;
        }
    return out;
}

}  // namespace

Bitmap RasteriseSvg(const std::filesystem::path& path, glm::ivec2 size) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* drawn = file ? IMG_LoadSizedSVG_RW(file, size.x, size.y) : nullptr;
    // The loader does not close the file, so it is closed here whether or not the drawing worked.
    if (file) SDL_RWclose(file);
    Bitmap image = TakeSurface(drawn, path);
    if (image.Empty()) return {};
    // The drawing may not have the proportions of size, so it is fitted to the exact size that the
    // caller reserved.
    return FitBitmap(image, size);
}

Bitmap ResizeBitmap(const Bitmap& source, glm::ivec2 size) {
    if (source.Empty() || size.x <= 0 || size.y <= 0) return {};
    if (size == glm::ivec2(source.width, source.height)) return source;
    const glm::ivec2 from{source.width, source.height};
    auto colors = ResampleAxis(Premultiplied(source), from, size.x, true);
    // After the first pass the picture is already size.x wide but still has its old height, and
    // the second pass has to be told that shape.
    colors = ResampleAxis(colors, {size.x, from.y}, size.y, false);
    return Straight(colors, size);
}

Bitmap FitBitmap(const Bitmap& source, glm::ivec2 size) {
    if (source.Empty() || glm::ivec2(source.width, source.height) == size) return source;
    const float scale =
        std::min(static_cast<float>(size.x) / source.width, static_cast<float>(size.y) / source.height);
    // A 300 x 100 picture for 128 x 128 becomes 128 x 43 and is placed 42 rows down. The clamp
    // keeps a thin side at 1 or more and stops rounding from exceeding size, which the row copies
    // below depend on.
    const glm::ivec2 scaled = glm::clamp(
        glm::ivec2(glm::round(glm::vec2(source.width, source.height) * scale)), glm::ivec2(1), size);
    const Bitmap resized = ResizeBitmap(source, scaled);
    Bitmap out(size.x, size.y);
    const glm::ivec2 offset = (size - scaled) / 2;
    for (int y = 0; y < scaled.y; ++y)
        std::memcpy(&out.pixels[(static_cast<std::size_t>(y + offset.y) * size.x + offset.x) * 4],
                    &resized.pixels[static_cast<std::size_t>(y) * scaled.x * 4],
                    static_cast<std::size_t>(scaled.x) * 4);
    return out;
}

Bitmap CheckerBitmap(glm::ivec2 size) {
    Bitmap out(size.x, size.y);
    // A quarter of the longer side, so 64 x 64 shows four cells each way. The floor of 1 prevents
    // a division by zero for pictures under 4 pixels.
    const int cell = std::max(1, std::max(size.x, size.y) / 4);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            out.Set(x, y,
                    ((x / cell + y / cell) % 2) ? glm::u8vec4(0, 0, 0, 255) : glm::u8vec4(255, 0, 255, 255));
    return out;
}

}  // namespace nest

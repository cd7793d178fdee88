/*
 * Converts an SDL surface to RGBA bytes and copies them into a tightly packed bitmap, row by row
 * because a surface's pitch can exceed its width times 4.
 */
#include "engine/render/surface_bitmap.h"

#include <cstring>

#include <SDL.h>

#include "engine/data/log.h"

namespace nest {

Bitmap TakeSurface(SDL_Surface* surface, const std::filesystem::path& source) {
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // The conversion makes a separate surface, so the source is freed on success and failure
    // alike; SDL accepts null here.
    SDL_FreeSurface(surface);
    if (!rgba) {
        LogWarning("cannot read {}: {}", source.string(), SDL_GetError());
        return {};
    }
    Bitmap image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace nest

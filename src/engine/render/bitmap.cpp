#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/data/log.h"

#include "engine/render/surface_bitmap.h"
#include "engine/render/texture.h"

namespace nest {

namespace {

/// A surface over `pixels` (no copy): free it before they go.
SDL_Surface* Wrap(const std::vector<std::uint8_t>& pixels, int width, int height) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                              width * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

glm::u8vec4 Bitmap::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void Bitmap::Set(int x, int y, glm::u8vec4 rgba) {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    std::memcpy(&pixels[i], &rgba, 4);
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    SDL_Surface* surface = Wrap(pixels, width, height);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) LogWarning("cannot write {}: {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool Bitmap::SaveJpeg(const std::filesystem::path& path, int quality) const {
    std::vector<std::uint8_t> opaque(pixels);
    for (std::size_t i = 0; i < opaque.size(); i += 4) {
        const unsigned a = opaque[i + 3];
        for (int c = 0; c < 3; ++c)
            opaque[i + c] = static_cast<std::uint8_t>((opaque[i + c] * a + 127) / 255);
        opaque[i + 3] = 255;
    }
    SDL_Surface* surface = Wrap(opaque, width, height);
    const bool ok = surface && IMG_SaveJPG(surface, path.c_str(), std::clamp(quality, 0, 100)) == 0;
    if (!ok) LogWarning("cannot write {}: {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

Bitmap Bitmap::Load(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        LogWarning("cannot read {}: {}", path.string(), IMG_GetError());
        return {};
    }
    return TakeSurface(loaded, path);
}

std::shared_ptr<Texture> Bitmap::ToTexture() const {
    auto texture = std::make_shared<Texture>(width, height);
    texture->Pixels() = pixels;
    return texture;
}

}  // namespace nest

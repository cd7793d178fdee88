/*
 * Moves pictures between files, memory, textures and the `Bitmap` pixel array by way of SDL
 * surfaces. Saving wraps the pixels in a surface without copying, and the JPEG paths first flatten
 * alpha with `OverBlack`. Loading and decoding both end in `TakeSurface`. `EncodeJpeg` reuses the
 * file encoder by giving it a homemade stream whose callbacks append to a vector.
 */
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
    // SDL wants a mutable pointer even though saving only reads the pixels. A row is `width * 4`
    // bytes with no padding.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                              width * 4, SDL_PIXELFORMAT_RGBA32);
}

/// Straight RGBA laid over black, opaque: what a JPEG can hold.
std::vector<std::uint8_t> OverBlack(const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> opaque(pixels);
    for (std::size_t i = 0; i < opaque.size(); i += 4) {
        const unsigned a = opaque[i + 3];
        // Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255
        // = 100.
        for (int c = 0; c < 3; ++c)
            opaque[i + c] = static_cast<std::uint8_t>((opaque[i + c] * a + 127) / 255);
        opaque[i + 3] = 255;
    }
    return opaque;
}

/// A write-only stream that appends to the vector in `data1`.
std::size_t AppendWrite(SDL_RWops* ops, const void* ptr, std::size_t size, std::size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(ptr);
    out->insert(out->end(), bytes, bytes + size * count);
    // Returning the full count tells SDL that everything was written.
    return count;
}
Sint64 AppendSeek(SDL_RWops* ops, Sint64 offset, int whence) {
    const auto* out = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
    // Writing always happens at the end, so the current position and the end are both the vector's
    // size. These two queries are answered and real moves are refused.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END))
        return static_cast<Sint64>(out->size());
    return -1;
}
Sint64 AppendSize(SDL_RWops* ops) {
    return AppendSeek(ops, 0, RW_SEEK_END);
}
std::size_t NoRead(SDL_RWops*, void*, std::size_t, std::size_t) {
    return 0;
}
int FreeStream(SDL_RWops* ops) {
    // Frees the stream alone; the vector belongs to `EncodeJpeg`.
    SDL_FreeRW(ops);
    return 0;
}

}  // namespace

glm::u8vec4 Bitmap::At(int x, int y) const {
    // Coordinates are not checked, so they must lie inside the picture. In a picture 100 wide, (3,
    // 2) is pixel 203 and starts at byte 812. Widening `y` first keeps the product out of int.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void Bitmap::Set(int x, int y, glm::u8vec4 rgba) {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    std::memcpy(&pixels[i], &rgba, 4);
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    SDL_Surface* surface = Wrap(pixels, width, height);
    // If wrapping failed, the save is skipped and the failure logged; freeing a null surface does
    // nothing.
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) LogWarning("cannot write {}: {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool Bitmap::SaveJpeg(const std::filesystem::path& path, int quality) const {
    std::vector<std::uint8_t> opaque = OverBlack(pixels);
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

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> out;
    if (Empty()) return out;
    std::vector<std::uint8_t> opaque = OverBlack(pixels);
    SDL_Surface* surface = Wrap(opaque, width, height);
    SDL_RWops* stream = SDL_AllocRW();
    if (surface && stream) {
        stream->hidden.unknown.data1 = &out;
        stream->write = AppendWrite;
        stream->read = NoRead;
        stream->seek = AppendSeek;
        stream->size = AppendSize;
        stream->close = FreeStream;
        // The 1 makes SDL_image close the stream, which runs `FreeStream`, so it must not be freed
        // again here. A failed encode may have written some bytes, and these are dropped.
        if (IMG_SaveJPG_RW(surface, stream, 1, std::clamp(quality, 0, 100)) != 0) out.clear();
    } else if (stream) {
        // Without a surface the encoder never ran and nothing has closed the stream.
        SDL_FreeRW(stream);
    }
    SDL_FreeSurface(surface);
    return out;
}

Bitmap Bitmap::Decode(const std::uint8_t* bytes, std::size_t size) {
    if (!bytes || size == 0) return {};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    // Here too the 1 hands the stream over to be closed, whether or not decoding succeeds.
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!loaded) return {};
    return TakeSurface(loaded, "memory");
}

std::shared_ptr<Texture> Bitmap::ToTexture() const {
    auto texture = std::make_shared<Texture>(width, height);
    texture->Pixels() = pixels;
    return texture;
}

}  // namespace nest

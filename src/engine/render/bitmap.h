#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

class Texture;

/// A picture on the CPU in straight RGBA, rows top to bottom: screenshots, loaded files.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 rgba);

    /// PNG or JPEG (by `SaveJpeg`); false, with the reason logged, when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;
    /// `quality` from 0 to 100. JPEG has no alpha: the picture is laid over black.
    bool SaveJpeg(const std::filesystem::path& path, int quality = 90) const;
    /// PNG, JPEG or SVG (at its own size); an empty image, with the reason logged, on failure.
    static Bitmap Load(const std::filesystem::path& path);

    /// The JPEG file's bytes, laid over black like `SaveJpeg`; empty on failure (nothing is logged).
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;
    /// A PNG or JPEG file's bytes decoded; an empty image when they are not one (nothing is logged).
    static Bitmap Decode(const std::uint8_t* bytes, std::size_t size);

    /// A texture holding a copy of the pixels.
    std::shared_ptr<Texture> ToTexture() const;
};

}  // namespace nest

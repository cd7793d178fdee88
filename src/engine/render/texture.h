#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

/// An RGBA image kept on the CPU and sent to the GPU the first time it is drawn after a change.
/// Layout and hit-testing only need its size, so nothing here needs a GL context.
class Texture {
public:
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Straight (not premultiplied) RGBA, rows top to bottom. The memory is made on first use, and
    /// pending fills are not run: call `MakePixels` to have every pixel made.
    std::vector<std::uint8_t>& Pixels();
    const std::vector<std::uint8_t>& Pixels() const;
    /// Call after changing the pixels.
    void MarkDirty() { MarkDirty({0, 0, width_, height_}); }
    /// Only `rect` changed (x0, y0, x1, y1 in pixels): a growing atlas sends just its new part.
    void MarkDirty(glm::ivec4 rect);
    bool Dirty() const { return dirty_ || HasPendingFills(); }
    bool linearFilter = true;

    /// Work that draws part of the pixels later, when they are first needed (lazy rasterising):
    /// it runs in `MakePixels`, which the renderer calls before sending the texture to the GPU.
    void AddPendingFill(std::function<void(Texture&)> fill);
    bool HasPendingFills() const { return !pendingFills_.empty(); }
    /// Runs the pending fills.
    void MakePixels();

    /// Renderer use only: the GL name, uploading the pixels first when they changed.
    unsigned GlName();
    /// Renderer use only: wraps a texture that lives on the GPU (a render target).
    static std::shared_ptr<Texture> WrapGl(unsigned glName, int width, int height);

private:
    friend class RenderTarget;  // swaps the wrapped name when it is made or resized

    void Upload();

    int width_;
    int height_;
    mutable std::vector<std::uint8_t> pixels_;
    std::vector<std::function<void(Texture&)>> pendingFills_;
    bool dirty_ = true;
    glm::ivec4 dirtyRect_{0, 0, 0, 0};  // what changed since the last upload
    bool ownsGl_ = true;
    bool gpuOnly_ = false;
    unsigned gl_ = 0;
    void* glContext_ = nullptr;  // the context the name belongs to
};

/// A rectangle of a texture, with the border that stays unscaled when it is drawn sliced.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0, 0, 1, 1};      // u0, v0 (top), u1, v1 (bottom)
    glm::vec2 size{0, 0};          // in pixels of the source
    glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in source pixels
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;  // for sprites drawn in the world
};

}  // namespace nest

/*
 * Keeps an image as straight-alpha pixels in memory and brings its GL copy up to date on demand.
 * Writers change Pixels and report the area through MarkDirty, or queue work with AddPendingFill.
 * GlName then runs the queued fills, checks the context and calls Upload if there is no GL texture
 * yet or something is dirty. Textures from WrapGl bypass all of this and just hand back the name
 * they were given.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/render/gl_check.h"

namespace nest {

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::~Texture() {
    // Once its context is gone the name went with it; another context may reuse the number.
    if (gl_ != 0 && ownsGl_ && glContext_ == SDL_GL_GetCurrentContext()) glDeleteTextures(1, &gl_);
}

std::vector<std::uint8_t>& Texture::Pixels() {
    // The buffer is made, transparent black, on first access. A wrapped texture has no pixels in
    // memory and gets the empty vector.
    if (pixels_.empty() && !gpuOnly_) pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    return pixels_;
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    if (pixels_.empty() && !gpuOnly_) pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    return pixels_;
}

void Texture::MarkDirty(glm::ivec4 rect) {
    // The rectangle is (x0, y0, x1, y1) with the far edges excluded. Dirty areas merge into one
    // bounding box: (0, 0, 4, 4) and (10, 2, 12, 6) become (0, 0, 12, 6).
    rect = glm::clamp(rect, glm::ivec4(0), glm::ivec4(width_, height_, width_, height_));
    if (rect.z <= rect.x || rect.w <= rect.y) return;
    dirtyRect_ =
        dirty_ ? glm::ivec4(glm::min(glm::ivec2(dirtyRect_), glm::ivec2(rect)),
                            glm::max(glm::ivec2(dirtyRect_.z, dirtyRect_.w), glm::ivec2(rect.z, rect.w)))
               : rect;
    dirty_ = true;
}

void Texture::AddPendingFill(std::function<void(Texture&)> fill) {
    pendingFills_.push_back(std::move(fill));
}

void Texture::MakePixels() {
    // A fill may add another (a page filled while its sprites are being looked up).
    while (!pendingFills_.empty()) {
        // The list is moved out before it runs, since a fill that appends to it would otherwise
        // invalidate the iteration; the outer loop picks up the additions.
        auto fills = std::move(pendingFills_);
        pendingFills_.clear();
        for (auto& fill : fills) fill(*this);
    }
}

std::shared_ptr<Texture> Texture::WrapGl(unsigned glName, int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->gl_ = glName;
    texture->ownsGl_ = false;
    texture->gpuOnly_ = true;
    texture->dirty_ = false;
    return texture;
}

unsigned Texture::GlName() {
    if (gpuOnly_) return gl_;
    // Fills must run before the dirty test, because they may mark areas that this upload has to
    // include.
    MakePixels();
    // The old name is dropped without deleting it, as it means nothing in the current context.
    // Upload then rebuilds the whole texture from the pixels in memory.
    if (gl_ != 0 && glContext_ != SDL_GL_GetCurrentContext()) gl_ = 0;  // made by an earlier context
    if (gl_ == 0 || dirty_) Upload();
    return gl_;
}

void Texture::Upload() {
    const bool fresh = gl_ == 0;
    if (fresh) {
        glGenTextures(1, &gl_);
        glContext_ = SDL_GL_GetCurrentContext();
    }
    // A new texture has no contents yet, so it takes the full image whatever the dirty area says.
    const glm::ivec4 rect = fresh ? glm::ivec4(0, 0, width_, height_) : dirtyRect_;
    const int w = rect.z - rect.x, h = rect.w - rect.y;
    // The shaders blend premultiplied colour, so that filtering never darkens transparent edges.
    const auto& straight = Pixels();
    std::vector<std::uint8_t> premultiplied(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0) * 4);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = &straight[(static_cast<std::size_t>(rect.y + y) * width_ + rect.x) * 4];
        std::uint8_t* to = &premultiplied[static_cast<std::size_t>(y) * w * 4];
        for (int i = 0; i < w * 4; i += 4) {
            const unsigned a = from[i + 3];
            // Adding 127 rounds to nearest: 150 at alpha 200 is 30127 / 255 = 118, where plain
            // division gives 117. Alpha 255 leaves the value unchanged.
            to[i] = static_cast<std::uint8_t>((from[i] * a + 127) / 255);
            to[i + 1] = static_cast<std::uint8_t>((from[i + 1] * a + 127) / 255);
            to[i + 2] = static_cast<std::uint8_t>((from[i + 2] * a + 127) / 255);
            to[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
    glBindTexture(GL_TEXTURE_2D, gl_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The filter is applied during an upload, so changing linearFilter alone has no effect until
    // the next one.
    const GLint filter = linearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (fresh) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     premultiplied.data());
    } else if (w > 0 && h > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                        premultiplied.data());
    }
    dirty_ = false;
    dirtyRect_ = {0, 0, 0, 0};
    CheckGl("texture upload");
}

}  // namespace nest

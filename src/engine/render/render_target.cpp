/*
 * Keeps the GL objects of an off-screen picture and makes them lazily: BindForDrawing calls Create
 * when there are none, and Release returns the target to that empty state. With more than one
 * sample, drawing goes to a multisampled framebuffer and Resolve copies it into the texture; with
 * one sample it goes straight into the texture. The Texture object lives as long as the target,
 * with its GL name filled in and cleared as the objects come and go.
 */
#include "engine/render/render_target.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/gl_check.h"

namespace nest {

RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : size_(glm::max(size, glm::ivec2(1))), samples_(std::max(samples, 1)) {
    // Name 0 stands for no GL texture yet; Create fills it in on this same object, so sprites made
    // earlier pick it up.
    texture_ = Texture::WrapGl(0, size_.x, size_.y);
}

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Resize(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    // The same size keeps the picture, so calling this each frame costs nothing.
    if (size == size_) return;
    Release();
    size_ = size;
    texture_->width_ = size.x;
    texture_->height_ = size.y;
}

Sprite RenderTarget::MakeSprite(float pixelsPerUnit) const {
    Sprite sprite;
    sprite.name = "render target";
    sprite.texture = texture_;
    sprite.uv = {0, 1, 1, 0};  // GL keeps the bottom row first
    sprite.size = size_;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void RenderTarget::Create() {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for more samples than the GPU supports would fail, so the count is capped; a cap of 1
    // takes the single-sample path.
    const int samples = std::min(samples_, static_cast<int>(maxSamples));
    // Remembered because the names made below mean something only in this context.
    glContext_ = SDL_GL_GetCurrentContext();

    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture_->gl_ = colorTexture_;

    glGenFramebuffers(1, &resolvedFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);

    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size_.x, size_.y);
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size_.x, size_.y);
        glGenFramebuffers(1, &multisampledFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampledFramebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
    }
    // Depth goes to the framebuffer bound last: the multisampled one if it was made, otherwise the
    // one drawing into the texture. With multisampling the resolved framebuffer holds colour
    // alone.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            fmt::format("render target {}x{} incomplete: 0x{:04x}", size_.x, size_.y, status));
    CheckGl("render target");
}

void RenderTarget::Release() {
    // In another context the same numbers could name unrelated objects, so there they are just
    // forgotten, not deleted.
    if (resolvedFramebuffer_ != 0 && glContext_ == SDL_GL_GetCurrentContext()) {
        glDeleteFramebuffers(1, &resolvedFramebuffer_);
        if (multisampledFramebuffer_) glDeleteFramebuffers(1, &multisampledFramebuffer_);
        if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
        glDeleteRenderbuffers(1, &depthBuffer_);
        glDeleteTextures(1, &colorTexture_);
    }
    resolvedFramebuffer_ = multisampledFramebuffer_ = colorBuffer_ = depthBuffer_ = colorTexture_ = 0;
    texture_->gl_ = 0;
}

unsigned RenderTarget::BindForDrawing() {
    // After a context change the old names are useless, so everything is made anew and the former
    // picture is gone.
    if (resolvedFramebuffer_ != 0 && glContext_ != SDL_GL_GetCurrentContext()) Release();
    if (resolvedFramebuffer_ == 0) Create();
    const unsigned framebuffer = multisampledFramebuffer_ ? multisampledFramebuffer_ : resolvedFramebuffer_;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

void RenderTarget::Resolve() {
    if (!multisampledFramebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampledFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFramebuffer_);
    // A multisampled blit needs equal rectangles on both sides, so it copies one to one; depth is
    // not carried over.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The window's framebuffer is bound afterwards, so a caller that goes on drawing here must
    // bind again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckGl("render target resolve");
}

unsigned RenderTarget::ResolvedFramebuffer() {
    // Creating the objects also binds the drawing framebuffer, and the picture has no defined
    // content until something is drawn.
    if (resolvedFramebuffer_ == 0) BindForDrawing();
    return resolvedFramebuffer_;
}

}  // namespace nest

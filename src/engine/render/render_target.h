#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace nest {

/// An off-screen colour and depth picture that a camera can draw into; its colour is a texture that
/// can be drawn as a sprite. The GPU side is made the first time it is drawn into, so a target can
/// be set up without GL, but it holds a picture only where there is a renderer.
class RenderTarget {
public:
    /// `samples` above 1: multisampled, resolved into the texture after each camera.
    explicit RenderTarget(glm::ivec2 size, int samples = 1);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 Size() const { return size_; }
    int Samples() const { return samples_; }
    /// Keeps the same texture object; its picture is lost.
    void Resize(glm::ivec2 size);

    /// Premultiplied colour; drawn through `MakeSprite` it stands upright.
    const std::shared_ptr<Texture>& ColorTexture() const { return texture_; }
    Sprite MakeSprite(float pixelsPerUnit = 100.0f) const;

    /// Renderer use only: makes the GPU side when needed and binds the framebuffer to draw into.
    unsigned BindForDrawing();
    /// Renderer use only: copies the multisampled picture into the texture.
    void Resolve();
    /// Renderer use only: the framebuffer holding the resolved picture, for reading.
    unsigned ResolvedFramebuffer();

private:
    void Create();
    void Release();

    glm::ivec2 size_;
    int samples_;
    std::shared_ptr<Texture> texture_;
    unsigned colorTexture_ = 0;
    unsigned resolvedFramebuffer_ = 0;  // draws into the texture
    unsigned multisampledFramebuffer_ = 0;
    unsigned colorBuffer_ = 0;  // multisampled colour
    unsigned depthBuffer_ = 0;
    void* glContext_ = nullptr;
};

}  // namespace nest

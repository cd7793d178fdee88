#pragma once

#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/mesh_draw.h"

namespace nest {

class Shader;

/// The depth of the scene as the sun sees it, over a square around the point the camera looks
/// at, so that lit meshes can tell where they are shaded. Needs the GL context.
class ShadowMap {
public:
    static constexpr int kSize = 2048;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Draws every caster's depth, covering `distance` metres around `focus`. Leaves the shadow
    /// map's framebuffer bound and its viewport set.
    void Render(std::span<const MeshDraw> draws, glm::vec3 sunDirection, glm::vec3 focus, float distance);

    unsigned DepthTexture() const { return depth_; }
    /// World position to shadow-map coordinates (x, y) and depth (z), all 0..1.
    const glm::mat4& WorldToShadow() const { return worldToShadow_; }
    /// Metres of the world one texel covers.
    float TexelWorldSize() const { return texelWorldSize_; }
    /// Two texels' worth of depth, the tolerance a receiver compares with.
    float DepthBias() const { return depthBias_; }

private:
    std::unique_ptr<Shader> shader_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    int modelUniform_ = -1;
    int lightUniform_ = -1;
    glm::mat4 worldToShadow_{1.0f};
    float texelWorldSize_ = 0.0f;
    float depthBias_ = 0.0f;
};

}  // namespace nest

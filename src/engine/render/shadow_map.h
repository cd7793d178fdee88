#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh_draw.h"

namespace nest {

class Mesh;
class Shader;

/// The depth of the scene as the sun sees it, over a square around the point the camera looks
/// at, so that lit meshes can tell where they are shaded. Needs the GL context.
///
/// Drawing the casters is dear on a software GPU, so the depth is kept and drawn again only when
/// a caster, its mesh or place, the sun or the square changes.
class ShadowMap {
public:
    static constexpr int kSize = 1024;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Makes the depth of every caster, covering `distance` metres around `focus`, ready to sample:
    /// draws it unless it is the same as last time. May leave the shadow map's framebuffer bound.
    void Render(std::span<const MeshDraw> draws, glm::vec3 sunDirection, glm::vec3 focus, float distance);

    unsigned DepthTexture() const { return depth_; }
    /// World position to shadow-map coordinates (x, y) and depth (z), all 0..1.
    const glm::mat4& WorldToShadow() const { return worldToShadow_; }
    /// Metres of the world one texel covers.
    float TexelWorldSize() const { return texelWorldSize_; }
    /// Two texels' worth of depth, the tolerance a receiver compares with.
    float DepthBias() const { return depthBias_; }
    /// How often the casters were drawn: once, then only after a change.
    int Redraws() const { return redraws_; }

private:
    struct Caster {
        const Mesh* mesh;
        std::uint64_t version;
        glm::mat4 model;
        bool operator==(const Caster&) const = default;
    };
    void DrawCasters(const std::vector<const MeshDraw*>& casters) const;

    std::unique_ptr<Shader> shader_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    int modelUniform_ = -1;
    int lightUniform_ = -1;
    glm::mat4 lightMatrix_{1.0f};
    glm::mat4 worldToShadow_{1.0f};
    float texelWorldSize_ = 0.0f;
    float depthBias_ = 0.0f;

    bool valid_ = false;
    glm::mat4 drawnLight_{1.0f};
    std::vector<Caster> drawn_;
    int redraws_ = 0;
};

}  // namespace nest

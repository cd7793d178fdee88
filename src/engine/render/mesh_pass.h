#pragma once

#include <memory>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/lighting.h"
#include "engine/render/mesh_draw.h"

namespace nest {

struct CameraView;
class Mesh;
class Shader;
class ShadowMap;

/// Draws meshes lit by a sun with soft shadows and a sky, in the warm, toy-like look of the rooms:
/// wrapped diffuse light, a gentle rim and the occlusion baked into the vertices. Needs the GL
/// context; owns the shaders and the shadow map.
class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    /// Renders the shadows around `shadowFocus` (by default `ShadowFocus`), then draws into
    /// `view.framebuffer` (which needs a depth buffer) within its viewport. Leaves depth testing on
    /// and the framebuffer bound.
    void Draw(std::span<const MeshDraw> draws, const Lighting& lighting, const CameraView& view,
              std::optional<glm::vec3> shadowFocus = std::nullopt);

    /// The point shadows are centred on: where the camera's line of sight meets the floor, or a
    /// little ahead of it when it looks above the horizon.
    static glm::vec3 ShadowFocus(const CameraView& view, float shadowDistance);

private:
    struct Uniforms;
    struct ContactUniforms;

    void DrawContactShadows(std::span<const MeshDraw> draws, const glm::mat4& viewProjection);

    std::unique_ptr<Shader> shader_;
    std::unique_ptr<ShadowMap> shadows_;
    std::unique_ptr<Shader> contactShader_;
    std::unique_ptr<Mesh> contactQuad_;
    std::unique_ptr<Uniforms> uniforms_;
    std::unique_ptr<ContactUniforms> contactUniforms_;
};

}  // namespace nest

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/lighting.h"
#include "engine/render/mesh_draw.h"

namespace nest {

struct CameraView;
class Mesh;
class RenderTarget;
class Shader;
class ShadowMap;

/// Draws meshes lit by a sun with soft shadows and a sky, in the warm, toy-like look of the rooms:
/// wrapped diffuse light, a gentle rim and the occlusion baked into the vertices. Needs the GL
/// context; owns the shaders and the shadow map.
///
/// Shading tens of thousands of triangles is the dearest part of a frame on a software GPU, so for
/// a camera that draws the frame the meshes that stand still are kept as a picture (colour and
/// depth), drawn again only when one of them, its mesh, place or material, the light or the camera
/// changes. A mesh whose place changed within the last `kSettleRenders` draws (a character's idle
/// motion, furniture popping in) is drawn every frame over it.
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

    /// Draws a mesh must keep its place for before it joins the kept picture again.
    static constexpr int kSettleRenders = 30;

    /// The shadow map, e.g. to see how often it was drawn.
    const ShadowMap& Shadows() const { return *shadows_; }
    /// How often the kept picture of the still meshes was drawn.
    int PictureRedraws() const { return pictureRedraws_; }

private:
    struct Uniforms;
    struct ContactUniforms;

    struct Track {
        glm::mat4 model;
        int settle;          // draws left until it counts as still
        std::uint64_t seen;  // the draw it was last handed in
    };
    struct DrawKey {
        const Mesh* mesh;
        std::uint64_t version;
        glm::mat4 model;
        glm::vec4 baseColor, emissiveShininess, baseMapRect;
        const void* baseMap;
        glm::vec2 specularContact;
        bool operator==(const DrawKey&) const = default;
    };
    struct PictureKey {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 camera{0.0f};
        glm::ivec4 viewport{0};
        std::vector<glm::vec3> lighting;
        std::vector<DrawKey> draws;
        bool operator==(const PictureKey&) const = default;
    };

    static bool CanKeep(const CameraView& view);
    /// Moves the draws whose place changed lately from `still` to `moving`.
    void SortByMotion(std::vector<MeshDraw>& still, std::vector<MeshDraw>& moving);
    static PictureKey MakeKey(const std::vector<MeshDraw>& still, const Lighting& lighting,
                              const CameraView& view, int shadowRedraws);
    void DrawLit(const std::vector<MeshDraw>& draws, const Lighting& lighting, const CameraView& view,
                 float distance);
    void DrawContactShadows(const std::vector<MeshDraw>& draws, const glm::mat4& viewProjection);

    std::unique_ptr<Shader> shader_;
    std::unique_ptr<ShadowMap> shadows_;
    std::unique_ptr<Shader> contactShader_;
    std::unique_ptr<Mesh> contactQuad_;
    std::unique_ptr<Uniforms> uniforms_;
    std::unique_ptr<ContactUniforms> contactUniforms_;
    std::unique_ptr<RenderTarget> picture_;
    PictureKey pictureKey_;
    int pictureRedraws_ = 0;
    std::uint64_t renders_ = 0;
    std::unordered_map<const void*, Track> tracks_;
};

}  // namespace nest

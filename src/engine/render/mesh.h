#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

/// One corner of a triangle as the lit shaders read it.
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// Straight sRGB colour; alpha carries ambient occlusion (1 = fully open, 0 = fully hidden).
    glm::vec4 color{1.0f};
    /// Light the surface gives off by itself (a lamp's shade), 0 to 1.
    float glow = 0.0f;
    /// Where the material's picture lies on the surface: 0 to 1 across it, v downwards.
    glm::vec2 uv{0.0f};
};

/// An axis-aligned box; empty (min above max) until a point is added.
struct MeshBounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    bool Empty() const { return min.x > max.x; }
    void Add(glm::vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

/// Indexed triangles with vertex colours, built on the CPU and sent to the GPU the first time they
/// are drawn after a change. Building needs no GL context; triangles wind counter-clockwise seen
/// from outside.
class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    /// A copy holds the same triangles and uploads its own buffers.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    /// Changing them through these marks the mesh for upload again.
    std::vector<MeshVertex>& Vertices() {
        MarkDirty();
        return vertices_;
    }
    std::vector<std::uint32_t>& Indices() {
        MarkDirty();
        return indices_;
    }
    void MarkDirty() {
        dirty_ = true;
        bounds_.reset();
        version_ = NextVersion();
    }
    /// Changes whenever the triangles may have changed; no two meshes share one (caches compare it).
    std::uint64_t Version() const { return version_; }

    std::uint32_t AddVertex(const MeshVertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::size_t TriangleCount() const { return indices_.size() / 3; }

    /// Adds `other`'s triangles moved by `transform`; a mirroring transform keeps them facing out.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));
    /// Paints every vertex, keeping nothing of the previous colours, occlusion or glow.
    void Paint(glm::vec3 color, float occlusion = 1.0f, float glow = 0.0f);
    /// Kept until the vertices change, so the renderer may ask every frame.
    const MeshBounds& Bounds() const;
    MeshBounds Bounds(const glm::mat4& transform) const;

    /// Renderer use only: draws the triangles with the current program, uploading them first when
    /// they changed. Attributes: 0 position, 1 normal, 2 colour, 3 glow, 4 uv.
    void Draw() const;

private:
    static std::uint64_t NextVersion();
    void ReleaseGl();

    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    mutable std::optional<MeshBounds> bounds_;
    std::uint64_t version_ = NextVersion();
    mutable bool dirty_ = true;
    mutable unsigned vertexArray_ = 0;
    mutable unsigned vertexBuffer_ = 0;
    mutable unsigned indexBuffer_ = 0;
};

}  // namespace nest

/*
 * Builds indexed triangle lists on the CPU and mirrors them into GL buffers when they are drawn.
 * Edits change the vectors, set a dirty flag and take a fresh version number; Draw creates the
 * vertex array on first use and uploads only while the flag is set. The GL names belong to one
 * mesh: a new copy starts without any, a move hands them over and the destructor deletes them, so
 * a mesh that has been drawn must be destroyed with the GL context current.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <cstddef>
#include <utility>

namespace nest {

// One counter serves the whole process, atomic so that meshes built on different threads still get
// different numbers.
std::uint64_t Mesh::NextVersion() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Mesh::~Mesh() {
    ReleaseGl();
}

// Leaves the GL names, version and dirty flag at their defaults, so the copy has a version of its
// own and uploads at its first Draw.
Mesh::Mesh(const Mesh& other)
    : vertices_(other.vertices_), indices_(other.indices_), bounds_(other.bounds_) {}

// Keeps this mesh's own GL buffers, which the next Draw refills. The bounds are dropped by
// MarkDirty and measured again when asked for.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices_ = other.vertices_;
        indices_ = other.indices_;
        MarkDirty();
    }
    return *this;
}

// The version travels with the triangles, so a cache that compares versions still matches; the
// source takes a new one because its vectors are now empty. Zeroing its GL names keeps its
// destructor from deleting buffers that belong here.
Mesh::Mesh(Mesh&& other) noexcept
    : vertices_(std::move(other.vertices_)),
      indices_(std::move(other.indices_)),
      bounds_(std::move(other.bounds_)),
      version_(std::exchange(other.version_, NextVersion())),
      dirty_(other.dirty_),
      vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      indexBuffer_(std::exchange(other.indexBuffer_, 0)) {}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        // Has to come before the names are overwritten, or the old buffers would leak.
        ReleaseGl();
        vertices_ = std::move(other.vertices_);
        indices_ = std::move(other.indices_);
        bounds_ = std::move(other.bounds_);
        version_ = std::exchange(other.version_, NextVersion());
        dirty_ = other.dirty_;
        vertexArray_ = std::exchange(other.vertexArray_, 0);
        vertexBuffer_ = std::exchange(other.vertexBuffer_, 0);
        indexBuffer_ = std::exchange(other.indexBuffer_, 0);
    }
    return *this;
}

std::uint32_t Mesh::AddVertex(const MeshVertex& vertex) {
    vertices_.push_back(vertex);
    MarkDirty();
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// Leaves the cached bounds alone, since they depend on vertices only. The indices are not checked
// against the vertex count.
void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
    dirty_ = true;
    version_ = NextVersion();
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    // Taken before any vertex is added: with 4 vertices here already, index 0 of `other` becomes
    // 4.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling; for
    // a scale of (2, 1, 1) it is (0.5, 1, 1).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    vertices_.reserve(vertices_.size() + other.vertices_.size());
    for (MeshVertex v : other.vertices_) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        const float length = glm::length(n);
        // A zero normal has no direction, so it is kept instead of being divided by zero.
        v.normal = length > 0.0f ? n / length : v.normal;
        vertices_.push_back(v);
    }
    // A negative determinant, as from a scale of (-1, 1, 1), means the winding is reversed;
    // swapping two corners turns it back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    indices_.reserve(indices_.size() + other.indices_.size());
    for (std::size_t i = 0; i + 2 < other.indices_.size(); i += 3) {
        const std::uint32_t a = other.indices_[i] + base;
        const std::uint32_t b = other.indices_[i + 1] + base;
        const std::uint32_t c = other.indices_[i + 2] + base;
        if (mirrored)
            indices_.insert(indices_.end(), {a, c, b});
        else
            indices_.insert(indices_.end(), {a, b, c});
    }
    MarkDirty();
}

void Mesh::Paint(glm::vec3 color, float occlusion, float glow) {
    for (MeshVertex& v : vertices_) {
        v.color = glm::vec4(color, occlusion);
        v.glow = glow;
    }
    dirty_ = true;
    version_ = NextVersion();
}

const MeshBounds& Mesh::Bounds() const {
    if (!bounds_) {
        bounds_.emplace();
        for (const MeshVertex& v : vertices_) bounds_->Add(v.position);
    }
    return *bounds_;
}

// Transforms every vertex instead of the cached box's corners, which would give too large a box
// under rotation. Nothing is cached, so each call is a full pass.
MeshBounds Mesh::Bounds(const glm::mat4& transform) const {
    MeshBounds bounds;
    for (const MeshVertex& v : vertices_) bounds.Add(glm::vec3(transform * glm::vec4(v.position, 1.0f)));
    return bounds;
}

void Mesh::Draw() const {
    if (indices_.empty()) return;
    if (vertexArray_ == 0) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        // The vertex array remembers this binding, so the upload below need not repeat it. It does
        // not remember the GL_ARRAY_BUFFER binding, which is why that one is made again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, glow)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        dirty_ = true;
    } else {
        glBindVertexArray(vertexArray_);
    }
    if (dirty_) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(MeshVertex)),
                     vertices_.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                     GL_STATIC_DRAW);
        dirty_ = false;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// Draw creates the three names together, so one check covers them. A mesh that was never drawn
// makes no GL call here and needs no context.
void Mesh::ReleaseGl() {
    if (vertexArray_ == 0) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    vertexArray_ = vertexBuffer_ = indexBuffer_ = 0;
}

}  // namespace nest

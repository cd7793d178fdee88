/*
 * Measures how much of the sky each vertex can see by casting short rays against the mesh's own
 * triangles. MeasureOcclusion builds one bounding volume tree, then sends the same fixed set of
 * rays from each vertex, turned to its normal, and returns the share that hit nothing, in the
 * order of the vertices. The tree is made whole in its constructor: Build halves a list of
 * triangle numbers recursively, and the triangles are then stored in that order, so that a leaf is
 * one contiguous range.
 */
#include "engine/render/mesh_occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/render/mesh.h"

namespace nest {

namespace {

// Rays per vertex. Results come in steps of a twelfth: 3 hidden rays give 0.75.
constexpr int kRays = 12;
constexpr int kLeafTriangles = 4;
/// Rays start this far above the surface so that they do not hit the triangles they leave.
constexpr float kLift = 1e-3f;

// The tracing below keeps to plain floats: it runs for every vertex of every prop, in debug
// builds too, where vector types are many times slower.
struct Triangle {
    // One corner and the two edges leaving it, the form HitsTriangle works with.
    float a[3], e1[3], e2[3];
};

struct Node {
    float lo[3], hi[3];
    int first = 0;  // leaf: first triangle; inner: index of the left child (the right one follows it)
    int count = 0;  // triangles in a leaf, 0 for an inner node
};

// `inverse` is 1 / dir for each axis, so that the box test multiplies instead of dividing. `reach`
// is in metres as long as `dir` has unit length.
struct Ray {
    float origin[3], dir[3], inverse[3], reach;
};

inline void Cross(const float* a, const float* b, float* out) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

inline float Dot(const float* a, const float* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/// A bounding volume tree over the triangles, for short rays that only ask whether they hit.
class TriangleTree {
public:
    explicit TriangleTree(const Mesh& mesh) {
        const auto& v = mesh.Vertices();
        const auto& idx = mesh.Indices();
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
            const glm::vec3 e1 = b - a, e2 = c - a;
            triangles_.push_back({{a.x, a.y, a.z}, {e1.x, e1.y, e1.z}, {e2.x, e2.y, e2.z}});
            lows_.push_back(glm::min(a, glm::min(b, c)));
            highs_.push_back(glm::max(a, glm::max(b, c)));
        }
        order_.resize(triangles_.size());
        std::iota(order_.begin(), order_.end(), 0);
        nodes_.reserve(2 * triangles_.size() / kLeafTriangles + 2);
        // The root, at index 0. Without triangles it is never visited, because Hits returns first.
        nodes_.emplace_back();
        if (!triangles_.empty()) Build(0, 0, static_cast<int>(triangles_.size()));
        std::vector<Triangle> sorted;
        sorted.reserve(triangles_.size());
        // Puts the triangles into the tree's order, so that a leaf's `first` and `count` address
        // them directly. The boxes in lows_ and highs_ keep the mesh's order and serve Build only.
        for (int t : order_) sorted.push_back(triangles_[static_cast<std::size_t>(t)]);
        triangles_ = std::move(sorted);
    }

    // Stops at the first hit, since the caller only counts hidden rays. An inner node is replaced
    // by its two children, so the stack grows by at most one per level; halving gives about 30
    // levels even for the largest int count, well within 64.
    bool Hits(const Ray& ray) const {
        if (triangles_.empty()) return false;
        std::array<int, 64> stack;
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& node = nodes_[static_cast<std::size_t>(stack[--top])];
            if (!HitsBox(node, ray)) continue;
            if (node.count == 0) {
                stack[top++] = node.first;
                stack[top++] = node.first + 1;
                continue;
            }
            for (int i = node.first; i < node.first + node.count; ++i)
                if (HitsTriangle(triangles_[static_cast<std::size_t>(i)], ray)) return true;
        }
        return false;
    }

private:
    // Fits the node's box around its part of order_, then splits that part at the median along the
    // axis where the centres spread widest. Nine triangles become 4 and 5; the 4 make a leaf and
    // the 5 split again into 2 and 3.
    void Build(int nodeIndex, int first, int count) {
        glm::vec3 lo(1e30f), hi(-1e30f), centerLo(1e30f), centerHi(-1e30f);
        for (int i = first; i < first + count; ++i) {
            const auto t = static_cast<std::size_t>(order_[static_cast<std::size_t>(i)]);
            lo = glm::min(lo, lows_[t]);
            hi = glm::max(hi, highs_[t]);
            const glm::vec3 center = (lows_[t] + highs_[t]) * 0.5f;
            centerLo = glm::min(centerLo, center);
            centerHi = glm::max(centerHi, center);
        }
        Node& node = nodes_[static_cast<std::size_t>(nodeIndex)];
        for (int k = 0; k < 3; ++k) node.lo[k] = lo[k], node.hi[k] = hi[k];
        if (count <= kLeafTriangles) {
            node.first = first;
            node.count = count;
            return;
        }
        const glm::vec3 size = centerHi - centerLo;
        const int axis = size.x > size.y && size.x > size.z ? 0 : (size.y > size.z ? 1 : 2);
        // Splitting by count leaves both halves non-empty even when all centres coincide, so the
        // recursion ends.
        const auto begin = order_.begin() + first, middle = begin + count / 2, end = begin + count;
        std::nth_element(begin, middle, end, [&](int a, int b) {
            const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
            // Low plus high is twice the centre, which orders the triangles just as well.
            return lows_[ia][axis] + highs_[ia][axis] < lows_[ib][axis] + highs_[ib][axis];
        });
        const int left = static_cast<int>(nodes_.size());
        // Written before the emplace_back calls, which may move nodes_ and leave `node` dangling.
        // The children are passed on by index for the same reason.
        node.first = left;
        nodes_.emplace_back();
        nodes_.emplace_back();
        Build(left, first, count / 2);
        Build(left + 1, first + count / 2, count - count / 2);
    }

    // Narrows the stretch from 0 to `reach` to the part between the box's two planes on each axis;
    // an empty rest is a miss. A zero direction component has an infinite inverse, so that axis
    // keeps the whole stretch or none of it.
    static bool HitsBox(const Node& node, const Ray& ray) {
        float enter = 0.0f, leave = ray.reach;
        for (int k = 0; k < 3; ++k) {
            float t0 = (node.lo[k] - ray.origin[k]) * ray.inverse[k];
            float t1 = (node.hi[k] - ray.origin[k]) * ray.inverse[k];
            if (t0 > t1) std::swap(t0, t1);
            enter = t0 > enter ? t0 : enter;
            leave = t1 < leave ? t1 : leave;
            if (enter > leave) return false;
        }
        return true;
    }

    // Solves for the weights u and v along the two edges and for the distance along the ray. `det`
    // may have either sign, so triangles are hit from both sides.
    static bool HitsTriangle(const Triangle& t, const Ray& ray) {
        float p[3], q[3], s[3];
        Cross(ray.dir, t.e2, p);
        const float det = Dot(t.e1, p);
        // The ray runs nearly along the triangle's plane, or the triangle has almost no area;
        // dividing by `det` would give huge values.
        if (det > -1e-12f && det < 1e-12f) return false;
        const float inv = 1.0f / det;
        for (int k = 0; k < 3; ++k) s[k] = ray.origin[k] - t.a[k];
        const float u = Dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) return false;
        Cross(s, t.e1, q);
        const float v = Dot(ray.dir, q) * inv;
        if (v < 0.0f || u + v > 1.0f) return false;
        const float distance = Dot(t.e2, q) * inv;
        return distance > 0.0f && distance < ray.reach;
    }

    std::vector<Triangle> triangles_;
    std::vector<glm::vec3> lows_, highs_;
    std::vector<int> order_;
    std::vector<Node> nodes_;
};

}  // namespace

std::vector<float> MeasureOcclusion(const Mesh& mesh, float reach) {
    const TriangleTree tree(mesh);
    // Directions spread evenly over a disk and lifted onto the hemisphere, so that they follow
    // the cosine falloff of light from the sky.
    // Rays of different lengths make near walls hide more of the sky than far ones.
    std::array<glm::vec3, kRays> directions;
    std::array<float, kRays> lengths;
    constexpr float kGoldenAngle = 2.39996323f;
    for (int i = 0; i < kRays; ++i) {
        // The square root gives each ray an equal share of the disk: r is about 0.20 for the first
        // ray and 0.98 for the last.
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / kRays);
        const float phi = kGoldenAngle * static_cast<float>(i);
        directions[static_cast<std::size_t>(i)] = {r * std::cos(phi), std::sqrt(1.0f - r * r),
                                                   r * std::sin(phi)};
        // 7 and 12 share no factor, so the remainders take each value from 0 to 11 once and length
        // does not grow with tilt. Rays 0, 1 and 2 get about 0.30, 0.75 and 0.43 of `reach`.
        lengths[static_cast<std::size_t>(i)] =
            reach * (0.3f + 0.7f * static_cast<float>((i * 7) % kRays) / (kRays - 1));
    }
    std::vector<float> open;
    open.reserve(mesh.Vertices().size());
    for (const MeshVertex& v : mesh.Vertices()) {
        // Must have unit length: the frame and the lift below use it unscaled.
        const glm::vec3 n = v.normal;
        // The helper must not be parallel to the normal, or the cross product would be zero and
        // could not be normalised. Nearly vertical normals therefore take the x axis.
        const glm::vec3 helper = std::abs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        const glm::vec3 tangent = glm::normalize(glm::cross(helper, n));
        const glm::vec3 bitangent = glm::cross(n, tangent);
        const glm::vec3 origin = v.position + n * kLift;
        int hidden = 0;
        for (std::size_t i = 0; i < directions.size(); ++i) {
            const glm::vec3 dir =
                tangent * directions[i].x + n * directions[i].y + bitangent * directions[i].z;
            Ray ray{{origin.x, origin.y, origin.z},
                    {dir.x, dir.y, dir.z},
                    {1 / dir.x, 1 / dir.y, 1 / dir.z},
                    lengths[i]};
            hidden += tree.Hits(ray) ? 1 : 0;
        }
        open.push_back(1.0f - static_cast<float>(hidden) / kRays);
    }
    return open;
}

}  // namespace nest

/*
 * Checks generated meshes by geometry instead of by stored vertex lists. Helpers weld vertices by
 * position, look for holes and inconsistent winding, sum the enclosed volume and compare normals
 * with their faces. A table of closed shapes goes through all of them, and further tests cover
 * rounded edges, merging under transforms and shapes that are meant to stay open.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace nest {
namespace {

constexpr float kPi = 3.14159265358979f;

/// Vertices that share a position (within `tolerance`) get one id, so seams and poles join.
std::vector<int> WeldIds(const Mesh& mesh, float tolerance = 1e-4f) {
    // Grid of cells one tolerance wide, holding the ids of the welded points inside. Two close
    // points can fall on either side of a cell border, such as 0.00019 and 0.00021 in cells 1 and
    // 2 at the default tolerance, so the search below visits the neighbouring cells too.
    std::map<std::tuple<long, long, long>, std::vector<int>> cells;
    std::vector<glm::vec3> welded;
    std::vector<int> ids;
    for (const MeshVertex& v : mesh.Vertices()) {
        const glm::vec3 c = glm::floor(v.position / tolerance);
        int found = -1;
        for (int dx = -1; dx <= 1 && found < 0; ++dx)
            for (int dy = -1; dy <= 1 && found < 0; ++dy)
                for (int dz = -1; dz <= 1 && found < 0; ++dz) {
                    auto it = cells.find({long(c.x) + dx, long(c.y) + dy, long(c.z) + dz});
                    if (it == cells.end()) continue;
                    for (int id : it->second)
                        if (glm::distance(welded[id], v.position) < tolerance) found = id;
                }
        if (found < 0) {
            found = static_cast<int>(welded.size());
            // The first vertex at a place stands for the group, and later ones are measured
            // against it, not against an average.
            welded.push_back(v.position);
            cells[{long(c.x), long(c.y), long(c.z)}].push_back(found);
        }
        ids.push_back(found);
    }
    // Parallel to mesh.Vertices(), so a mesh index can be looked up here directly.
    return ids;
}

/// Empty when every edge is used once in each direction: closed, and every triangle wound alike.
std::string ClosedProblem(const Mesh& mesh) {
    const std::vector<int> ids = WeldIds(mesh);
    // How often each edge is walked in each direction, keyed by welded ids. In a closed mesh with
    // consistent winding, the two triangles sharing an edge walk it in opposite directions.
    std::map<std::pair<int, int>, int> directed;
    const auto& idx = mesh.Indices();
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const int t[3] = {ids[idx[i]], ids[idx[i + 1]], ids[idx[i + 2]]};
        // Tested on welded ids, so a triangle that collapses at a pole is caught even when its
        // three indices differ.
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2])
            return "degenerate triangle " + std::to_string(i / 3);
        for (int e = 0; e < 3; ++e) ++directed[{t[e], t[(e + 1) % 3]}];
    }
    for (const auto& [edge, count] : directed) {
        // Two neighbours wound opposite ways walk their shared edge in the same direction and give
        // a count of 2. An edge with a count of 1 and no reverse belongs to one triangle only.
        if (count != 1) return "edge used " + std::to_string(count) + " times the same way";
        if (!directed.contains({edge.second, edge.first})) return "open edge";
    }
    return {};
}

// Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the parts
// outside cancel, wherever the origin lies, and the sum is positive when triangles run
// counter-clockwise seen from outside. The triangle (1,0,0), (0,1,0), (0,0,1) alone contributes
// 1/6.
float SignedVolume(const Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    float volume = 0.0f;
    for (std::size_t i = 0; i < idx.size(); i += 3)
        volume +=
            glm::dot(v[idx[i]].position, glm::cross(v[idx[i + 1]].position, v[idx[i + 2]].position)) / 6.0f;
    return volume;
}

/// Counts vertex normals that are not unit length or face away from their triangle.
int BadNormals(const Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    int bad = 0;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const glm::vec3 face = glm::cross(b - a, c - a);
        // A triangle without area has no direction to compare with, and normalising its zero cross
        // product would give NaN.
        if (glm::length(face) < 1e-9f) continue;
        // Counts triangle corners, so a bad vertex shared by several triangles is counted once for
        // each.
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 n = v[idx[i + k]].normal;
            if (std::abs(glm::length(n) - 1.0f) > 1e-4f || glm::dot(n, glm::normalize(face)) <= 0.0f) ++bad;
        }
    }
    return bad;
}

struct ClosedCase {
    std::string name;
    Mesh mesh;
    glm::vec3 min, max;
    // Zero or less means no known formula, and the volume comparison is then left out.
    float volume;  // of the smooth shape; the tessellation may fall short by a little
};

// Adds the inner box, six slabs on its faces, twelve quarter cylinders that make one full cylinder
// per axis, and eight corners that make one sphere. For {1, 0.5, 2} with radius 0.1 the inner box
// is {0.8, 0.3, 1.8} and the sum is 0.432 + 0.444 + 0.091 + 0.004, about 0.971.
float RoundedBoxVolume(glm::vec3 size, float r) {
    const glm::vec3 in = size - 2.0f * r;
    return in.x * in.y * in.z + 2.0f * r * (in.x * in.y + in.y * in.z + in.x * in.z) +
           kPi * r * r * (in.x + in.y + in.z) + 4.0f / 3.0f * kPi * r * r * r;
}

std::vector<ClosedCase> ClosedCases() {
    // Starts and ends at radius 0, so the turned surface closes on the axis. The ring below never
    // touches the axis and closes by repeating its first point.
    const glm::vec2 vase[] = {{0, 0}, {0.2f, 0}, {0.3f, 0.3f}, {0.12f, 0.6f}, {0.15f, 0.7f}, {0, 0.7f}};
    const glm::vec2 ring[] = {{0.5f, 0}, {0.6f, 0}, {0.6f, 0.1f}, {0.5f, 0.1f}, {0.5f, 0}};
    std::vector<ClosedCase> cases;
    cases.push_back({"rounded box",
                     shapes::RoundedBox({1, 0.5f, 2}, 0.1f, 6),
                     {-0.5f, -0.25f, -1},
                     {0.5f, 0.25f, 1},
                     RoundedBoxVolume({1, 0.5f, 2}, 0.1f)});
    cases.push_back(
        {"sharp box", shapes::RoundedBox({1, 2, 3}, 0.0f, 4), {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}, 6});
    // Asks for radius 0.5 on a side only 0.2 thick. The expected bounds and volume are those of
    // radius 0.1, half the thin side.
    cases.push_back({"pill box (radius fills the thin side)",
                     shapes::RoundedBox({1, 0.2f, 1}, 0.5f, 4),
                     {-0.5f, -0.1f, -0.5f},
                     {0.5f, 0.1f, 0.5f},
                     RoundedBoxVolume({1, 0.2f, 1}, 0.1f)});
    cases.push_back({"cylinder",
                     shapes::Cylinder({.radiusBottom = 0.5f, .radiusTop = 0.5f, .height = 2}),
                     {-0.5f, -1, -0.5f},
                     {0.5f, 1, 0.5f},
                     kPi * 0.25f * 2});
    // The volume is that of the plain frustum, with 0.4², 0.4 * 0.3 and 0.3² in the brackets. What
    // the bevel shaves off has to fit in the test's lower margin.
    cases.push_back(
        {"bevelled tapered cylinder",
         shapes::Cylinder(
             {.radiusBottom = 0.4f, .radiusTop = 0.3f, .height = 1, .segments = 32, .bevel = 0.05f}),
         {-0.4f, -0.5f, -0.4f},
         {0.4f, 0.5f, 0.4f},
         kPi / 3.0f * (0.16f + 0.12f + 0.09f)});
    cases.push_back(
        {"cone", shapes::Cone(0.5f, 1, 32), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, kPi * 0.25f / 3});
    cases.push_back({"sphere", shapes::Sphere(0.5f, 32), glm::vec3(-0.5f), glm::vec3(0.5f), kPi / 6});
    cases.push_back(
        {"hemisphere", shapes::Sphere(0.5f, 32, 0, 90), {-0.5f, 0, -0.5f}, {0.5f, 0.5f, 0.5f}, kPi / 12});
    cases.push_back({"lathed vase", shapes::Lathe(vase, 24), {-0.3f, 0, -0.3f}, {0.3f, 0.7f, 0.3f}, -1});
    cases.push_back({"lathed ring with square section",
                     shapes::Lathe(ring, 24),
                     {-0.6f, 0, -0.6f},
                     {0.6f, 0.1f, 0.6f},
                     kPi * (0.36f - 0.25f) * 0.1f});
    cases.push_back({"torus",
                     shapes::Torus(0.5f, 0.1f, 32, 16),
                     {-0.6f, -0.1f, -0.6f},
                     {0.6f, 0.1f, 0.6f},
                     2 * kPi * kPi * 0.5f * 0.01f});
    return cases;
}

TEST(Shapes, ClosedOutwardFacingWithUnitNormalsAndExpectedBounds) {
    for (const ClosedCase& c : ClosedCases()) {
        SCOPED_TRACE(c.name);
        // An empty mesh has no edges to complain about and would pass the closed check.
        ASSERT_GT(c.mesh.TriangleCount(), 0u);
        EXPECT_EQ(ClosedProblem(c.mesh), "");
        EXPECT_EQ(BadNormals(c.mesh), 0);
        const MeshBounds b = c.mesh.Bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.min[axis], c.min[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(b.max[axis], c.max[axis], 1e-4f) << "axis " << axis;
        }
        const float volume = SignedVolume(c.mesh);
        EXPECT_GT(volume, 0.0f);
        if (c.volume > 0) {
            // Flat facets cut inside a curved surface, so the mesh may lose volume but hardly gain
            // any. A circle drawn with 16 sides, for instance, keeps about 97% of its area.
            EXPECT_LE(volume, c.volume * 1.001f);
            EXPECT_GE(volume, c.volume * 0.95f);
        }
    }
}

TEST(Shapes, RoundedBoxEdgesAreSmoothArcs) {
    // Every vertex of a rounded edge lies on the radius around the flat part's edge, and its normal
    // points straight away from it: no flat bevels, no kinks.
    const glm::vec3 half(0.5f, 0.25f, 1.0f);
    const float r = 0.1f;
    const Mesh box = shapes::RoundedBox(half * 2.0f, r, 5);
    for (const MeshVertex& v : box.Vertices()) {
        // The nearest point of the box shrunk by the radius. For half size 0.5, 0.25, 1 and radius
        // 0.1 that box reaches 0.4, 0.15, 0.9, so a vertex at (0.5, 0.15, 0) maps to (0.4, 0.15,
        // 0) and its normal must point along +x.
        const glm::vec3 inner = glm::clamp(v.position, -(half - r), half - r);
        EXPECT_NEAR(glm::distance(v.position, inner), r, 1e-5f);
        // The expectation above does not stop the test, so a vertex that coincides with its inner
        // point must be kept from normalize.
        if (glm::distance(v.position, inner) > 1e-6f) {
            EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position - inner)), 0.9999f);
        }
    }
}

TEST(Shapes, AppendKeepsNormalsAndWindingThroughScalesAndMirrors) {
    const Mesh sphere = shapes::Sphere(0.5f, 24);
    Mesh merged;
    merged.Append(sphere, glm::scale(glm::mat4(1), glm::vec3(3, 1, 0.5f)));
    // The matrix on the right applies first: the sphere is mirrored about its own centre and then
    // moved to x 4.
    merged.Append(sphere, glm::translate(glm::mat4(1), glm::vec3(4, 0, 0)) *
                              glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));
    EXPECT_EQ(merged.TriangleCount(), 2 * sphere.TriangleCount());
    EXPECT_EQ(BadNormals(merged), 0);
    // Scaling by 3 * 1 * 0.5 gives 1.5 volumes and the mirrored copy adds 1. Were its winding not
    // turned round, it would count as -1 and the sum would be 0.5.
    EXPECT_NEAR(SignedVolume(merged), SignedVolume(sphere) * 2.5f, 1e-3f);
    EXPECT_NEAR(merged.Bounds().max.x, 4.5f, 1e-5f);
    EXPECT_NEAR(merged.Bounds().min.x, -1.5f, 1e-5f);
}

TEST(Shapes, SweptAndUncappedShapesStayOpenWithoutBrokenNormals) {
    const Mesh cases[] = {shapes::Sphere(0.5f, 16, -90, 90, 180), shapes::Torus(0.3f, 0.05f, 12, 8, 180),
                          shapes::Cylinder({.caps = false}), shapes::Plane({2, 1})};
    for (const Mesh& mesh : cases) {
        // Expects this exact text, so a degenerate triangle or a wrongly wound neighbour still
        // fails although the shape is open.
        EXPECT_EQ(ClosedProblem(mesh), "open edge");
        EXPECT_EQ(BadNormals(mesh), 0);
    }
}

}  // namespace
}  // namespace nest

/*
 * Builds meshes in two main ways. The round shapes describe a (radius, height) profile and hand it
 * to Revolve, which cleans the points, decides where normals split, lays out rings of vertices and
 * joins them with triangles. The box instead projects six grids, whose lines come from BoxSteps,
 * onto its rounded surface. Triangles wind counter-clockwise seen from outside, which for revolved
 * shapes depends on walking the profile with the outside on the right.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace nest::shapes {

namespace {

constexpr float kPi = 3.14159265358979f;
// Serves both as the radius that counts as lying on the axis and as the distance within which two
// profile points are one.
constexpr float kOnAxis = 1e-6f;

/// One ring of a lathe: a profile point and the normal it is shaded with.
struct Ring {
    glm::vec2 point;
    glm::vec2 normal;
};

/// The outward normal of a profile step, with the outside on the right of the direction of travel.
glm::vec2 StepNormal(glm::vec2 from, glm::vec2 to) {
    // Going up from (1, 0) to (1, 2) gives t = (0, 2) and the normal (1, 0), away from the axis.
    // The points must differ, or there is no direction to normalise; Revolve drops repeated
    // neighbours first.
    const glm::vec2 t = to - from;
    return glm::normalize(glm::vec2(t.y, -t.x));
}

float AngleDegrees(glm::vec2 a, glm::vec2 b) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

// Joins each profile step to the next around the y axis. A profile with fewer than two distinct
// points, or fewer than one segment, gives an empty mesh. Poles have their own threshold because
// the tip of a cone needs another limit than its edges.
Mesh Revolve(std::span<const glm::vec2> input, int segments, float sweepDegrees, float creaseDegrees,
             float poleCreaseDegrees) {
    std::vector<glm::vec2> points;
    for (glm::vec2 p : input) {
        // Negative radii are pulled onto the axis before the duplicate test, so points that
        // collapse together there are merged too.
        p.x = std::max(p.x, 0.0f);
        if (points.empty() || glm::distance(points.back(), p) > kOnAxis) points.push_back(p);
    }
    // The repeated last point is removed and the modulo below links the last point back to the
    // first instead.
    const bool loop = points.size() > 2 && glm::distance(points.front(), points.back()) <= kOnAxis;
    if (loop) points.pop_back();
    const std::size_t n = points.size();
    // With no points the subtraction wraps around, but the check on n returns before steps is
    // used.
    const std::size_t steps = loop ? n : n - 1;
    Mesh mesh;
    if (n < 2 || segments < 1) return mesh;

    std::vector<glm::vec2> stepNormals(steps);
    for (std::size_t s = 0; s < steps; ++s) stepNormals[s] = StepNormal(points[s], points[(s + 1) % n]);

    // A point on a crease gets two rings: one ends the step before it, the other starts the next.
    std::vector<Ring> rings;
    // ringIn[i] is the ring where the step arriving at point i ends, ringOut[i] the one where the
    // leaving step starts. They are equal unless the point is a crease.
    std::vector<std::size_t> ringIn(n), ringOut(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasBefore = loop || i > 0;
        const bool hasAfter = loop || i + 1 < n;
        // Step i - 1 arrives at point i and step i leaves it. Adding steps before subtracting
        // avoids unsigned wrap: in a loop of 4, point 0 gets (0 + 3) % 4 = 3, the closing step.
        const glm::vec2 before = hasBefore ? stepNormals[(i + steps - 1) % steps] : glm::vec2(0);
        const glm::vec2 after = hasAfter ? stepNormals[i % steps] : glm::vec2(0);
        if (hasBefore && hasAfter) {
            // At 50 degrees a plain cylinder's 90 degree rim is split, while a bevel in 3 steps
            // turns 30 degrees at each inner point and shares one averaged normal.
            if (AngleDegrees(before, after) < creaseDegrees) {
                ringIn[i] = ringOut[i] = rings.size();
                rings.push_back({points[i], glm::normalize(before + after)});
            } else {
                ringIn[i] = rings.size();
                rings.push_back({points[i], before});
                ringOut[i] = rings.size();
                rings.push_back({points[i], after});
            }
            continue;
        }
        glm::vec2 normal = hasBefore ? before : after;
        // A pole is shaded as the tip of a dome unless the surface meets the axis steeply.
        const glm::vec2 axis(0.0f, normal.y < 0.0f ? -1.0f : 1.0f);
        // A cone of radius 2 and height 1 has a side normal 27 degrees off the axis, so under
        // Cone's limit of 40 its tip points straight up. With radius 0.5 the angle is 63 degrees
        // and the tip keeps the slanted normal.
        if (points[i].x <= kOnAxis && AngleDegrees(normal, axis) < poleCreaseDegrees) normal = axis;
        ringIn[i] = ringOut[i] = rings.size();
        rings.push_back({points[i], normal});
    }

    const bool fullTurn = sweepDegrees >= 359.99f;
    const float sweep = glm::radians(std::clamp(sweepDegrees, 0.0f, 360.0f));
    // The first column is repeated as the last, even on a full turn. With 24 segments a ring takes
    // 25 vertices, so ring 2 starts at index 50.
    const auto perRing = static_cast<std::uint32_t>(segments + 1);
    for (const Ring& ring : rings) {
        for (int k = 0; k <= segments; ++k) {
            // The last column of a full turn uses angle 0 exactly, since the sine of a rounded 2
            // pi is not quite 0 and would leave a hairline seam. Angle 0 lies on +z and the sweep
            // turns towards +x.
            const float theta = fullTurn && k == segments ? 0.0f : sweep * static_cast<float>(k) / segments;
            const float s = std::sin(theta), c = std::cos(theta);
            const float r = ring.point.x <= kOnAxis ? 0.0f : ring.point.x;
            mesh.AddVertex(
                {.position = {r * s, ring.point.y, r * c},
                 .normal = glm::normalize(glm::vec3(ring.normal.x * s, ring.normal.y, ring.normal.x * c))});
        }
    }
    for (std::size_t s = 0; s < steps; ++s) {
        const std::size_t a = ringOut[s], b = ringIn[(s + 1) % n];
        const bool aPole = rings[a].point.x <= kOnAxis, bPole = rings[b].point.x <= kOnAxis;
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(segments); ++k) {
            const std::uint32_t a0 = static_cast<std::uint32_t>(a) * perRing + k, a1 = a0 + 1;
            const std::uint32_t b0 = static_cast<std::uint32_t>(b) * perRing + k, b1 = b0 + 1;
            // At a pole the whole ring sits at one point, so the triangle with two corners there
            // has no area and is left out. A step lying along the axis gives no triangles.
            if (!aPole) mesh.AddTriangle(a0, a1, b1);
            if (!bPole) mesh.AddTriangle(a0, b1, b0);
        }
    }
    return mesh;
}

/// Where the grid lines of a rounded box's face fall along one axis: the offset of the flat part's
/// edge and the tangent of the angle the surface has turned through there.
struct BoxStep {
    float offset;
    float tangent;
};

// Lists the grid lines from the negative to the positive edge. Half 1, radius 0.25 and 2 segments
// give offsets -0.75 three times, then 0.75 three times, with tangents -1, -0.41, 0, 0, 0.41, 1.
// Equal steps of angle, not of tangent, keep the arc evenly divided, and the outermost tangent is
// set to exactly 1 so that adjoining faces agree.
std::vector<BoxStep> BoxSteps(float half, float radius, int segments) {
    std::vector<BoxStep> steps;
    const float inner = half - radius;
    for (int k = segments; k >= 0; --k) {
        const float t =
            k == segments && segments > 0 ? 1.0f : std::tan(kPi * 0.25f * k / std::max(segments, 1));
        steps.push_back({-inner, -t});
    }
    // With no flat part the two middle lines would coincide; keep one.
    const int first = inner > kOnAxis ? 0 : 1;
    if (first == 1) steps.back().offset = 0.0f;
    for (int k = first; k <= segments; ++k) {
        const float t =
            k == segments && segments > 0 ? 1.0f : std::tan(kPi * 0.25f * k / std::max(segments, 1));
        steps.push_back({inner > kOnAxis ? inner : 0.0f, t});
    }
    return steps;
}

}  // namespace

Mesh RoundedBox(glm::vec3 size, float radius, int segments) {
    const glm::vec3 half = glm::max(size * 0.5f, glm::vec3(0.0f));
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // A sharp box has two lines per axis with tangent 0, so each face has 4 vertices with its own
    // flat normal: 24 vertices and 12 triangles in all.
    if (radius <= 0.0f || segments < 1) radius = 0.0f, segments = 0;

    // Each face covers its flat part and the half of every rounded edge and corner nearest to it,
    // mapped like a cube onto a sphere so that neighbouring faces meet exactly.
    struct Face {
        int u, v, n;
        float sign;
    };
    // In each row the u axis crossed with the v axis points along sign * n. Swapping u and v
    // without flipping the sign would turn that face inside out.
    constexpr Face kFaces[] = {{1, 2, 0, 1},  {2, 1, 0, -1}, {2, 0, 1, 1},
                               {0, 2, 1, -1}, {0, 1, 2, 1},  {1, 0, 2, -1}};
    Mesh mesh;
    for (const Face& face : kFaces) {
        const std::vector<BoxStep> us = BoxSteps(half[face.u], radius, segments);
        const std::vector<BoxStep> vs = BoxSteps(half[face.v], radius, segments);
        const auto base = static_cast<std::uint32_t>(mesh.Vertices().size());
        for (const BoxStep& sv : vs) {
            for (const BoxStep& su : us) {
                glm::vec3 direction(0.0f), inner(0.0f);
                direction[face.u] = su.tangent;
                direction[face.v] = sv.tangent;
                direction[face.n] = face.sign;
                inner[face.u] = su.offset;
                inner[face.v] = sv.offset;
                inner[face.n] = face.sign * (half[face.n] - radius);
                // At a corner the tangents are 1 and 1, so the three faces meeting there arrive at
                // the same normal, (1, 1, 1) / sqrt(3) for the positive one, and so at the same
                // position.
                const glm::vec3 normal = glm::normalize(direction);
                mesh.AddVertex({.position = inner + radius * normal, .normal = normal});
            }
        }
        const auto columns = static_cast<std::uint32_t>(us.size());
        // Adding to j instead of subtracting from the unsigned size avoids wrap-around.
        for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
            for (std::uint32_t i = 0; i + 1 < columns; ++i) {
                const std::uint32_t p00 = base + j * columns + i, p10 = p00 + 1;
                const std::uint32_t p01 = p00 + columns, p11 = p01 + 1;
                mesh.AddTriangle(p00, p10, p11);
                mesh.AddTriangle(p00, p11, p01);
            }
        }
    }
    return mesh;
}

// Walks from the axis along the bottom cap, around its rim, up the side and back along the top
// cap. Where two stretches share a point, as with a zero top radius, Revolve merges the repeat.
Mesh Cylinder(const CylinderParams& params) {
    const float y0 = -params.height * 0.5f, y1 = params.height * 0.5f;
    const float rb = std::max(params.radiusBottom, 0.0f), rt = std::max(params.radiusTop, 0.0f);
    std::vector<glm::vec2> profile;
    if (!params.caps) {
        profile = {{rb, y0}, {rt, y1}};
        return Revolve(profile, params.segments, 360.0f, kDefaultCreaseDegrees, kDefaultCreaseDegrees);
    }
    const int bevelSteps = std::max(params.bevelSegments, 1);
    // The bevel stops at half the height so that the two rims cannot overlap, and at 99% of the
    // radius so that some flat cap remains. Radius 0.5, height 0.2 and bevel 0.3 give 0.1.
    const float bottomBevel = std::clamp(params.bevel, 0.0f, std::min(rb * 0.99f, params.height * 0.5f));
    const float topBevel = std::clamp(params.bevel, 0.0f, std::min(rt * 0.99f, params.height * 0.5f));
    profile.push_back({0.0f, y0});
    if (bottomBevel > 0.0f) {
        const glm::vec2 center(rb - bottomBevel, y0 + bottomBevel);
        for (int j = 0; j <= bevelSteps; ++j) {
            // Runs from -90 degrees, facing down, to 0, facing outward; the top rim continues from
            // 0 to 90.
            const float a = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(j) / bevelSteps;
            profile.push_back(center + bottomBevel * glm::vec2(std::cos(a), std::sin(a)));
        }
    } else {
        profile.push_back({rb, y0});
    }
    if (topBevel > 0.0f) {
        const glm::vec2 center(rt - topBevel, y1 - topBevel);
        for (int j = 0; j <= bevelSteps; ++j) {
            const float a = kPi * 0.5f * static_cast<float>(j) / bevelSteps;
            profile.push_back(center + topBevel * glm::vec2(std::cos(a), std::sin(a)));
        }
    } else {
        profile.push_back({rt, y1});
    }
    profile.push_back({0.0f, y1});
    return Revolve(profile, params.segments, 360.0f, kDefaultCreaseDegrees, kDefaultCreaseDegrees);
}

Mesh Cone(float radius, float height, int segments) {
    const glm::vec2 profile[] = {{0.0f, -height * 0.5f}, {radius, -height * 0.5f}, {0.0f, height * 0.5f}};
    return Revolve(profile, segments, 360.0f, kDefaultCreaseDegrees, 40.0f);
}

Mesh Sphere(float radius, int segments, float bottomDegrees, float topDegrees, float sweepDegrees) {
    const float bottom = std::clamp(bottomDegrees, -90.0f, 90.0f);
    const float top = std::clamp(topDegrees, bottom, 90.0f);
    // A full sphere of 24 segments gets 12 bands from pole to pole and a hemisphere 6, which keeps
    // the cells roughly square near the equator.
    const int rings = std::max(2, static_cast<int>(std::lround(segments * 0.5f * (top - bottom) / 180.0f)));
    std::vector<glm::vec2> profile;
    // Starting on the axis at the cut's height makes the first step a flat cap.
    if (bottom > -90.0f) profile.push_back({0.0f, radius * std::sin(glm::radians(bottom))});
    for (int i = 0; i <= rings; ++i) {
        const float degrees = bottom + (top - bottom) * static_cast<float>(i) / rings;
        const float a = glm::radians(degrees);
        // The cosine of a rounded 90 degrees is not exactly 0, so the pole's radius is set
        // directly.
        const bool pole = std::abs(degrees) >= 90.0f;
        profile.push_back({pole ? 0.0f : radius * std::cos(a), radius * std::sin(a)});
    }
    if (top < 90.0f) profile.push_back({0.0f, radius * std::sin(glm::radians(top))});
    return Revolve(profile, segments, sweepDegrees, kDefaultCreaseDegrees, kDefaultCreaseDegrees);
}

Mesh Lathe(std::span<const glm::vec2> profile, int segments, float sweepDegrees, float creaseDegrees) {
    return Revolve(profile, segments, sweepDegrees, creaseDegrees, creaseDegrees);
}

Mesh Torus(float radius, float tube, int segments, int tubeSegments, float sweepDegrees) {
    std::vector<glm::vec2> profile;
    const int around = std::max(tubeSegments, 3);
    for (int j = 0; j <= around; ++j) {
        // The last point repeats angle 0 exactly so that Revolve recognises a closed loop. Under
        // the 50 degree crease limit the tube shades smoothly from 8 sides (45 degrees a turn);
        // with 7 (51 degrees) it is faceted.
        const float a = j == around ? 0.0f : 2.0f * kPi * static_cast<float>(j) / around;
        profile.push_back({radius + tube * std::cos(a), tube * std::sin(a)});
    }
    return Revolve(profile, segments, sweepDegrees, kDefaultCreaseDegrees, kDefaultCreaseDegrees);
}

Mesh Plane(glm::vec2 size) {
    const glm::vec2 h = size * 0.5f;
    Mesh mesh;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // The corners go counter-clockwise seen from above, which makes +y the front.
    mesh.AddVertex({.position = {-h.x, 0.0f, h.y}, .normal = up});
    mesh.AddVertex({.position = {h.x, 0.0f, h.y}, .normal = up});
    mesh.AddVertex({.position = {h.x, 0.0f, -h.y}, .normal = up});
    mesh.AddVertex({.position = {-h.x, 0.0f, -h.y}, .normal = up});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, 2, 3);
    return mesh;
}

}  // namespace nest::shapes

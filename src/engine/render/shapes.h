#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

/// Builders of the rounded primitives props are made of. Every mesh comes out white, open to the
/// sky (occlusion 1) and with smooth normals except along creases; y is up.
namespace nest::shapes {

/// Below this angle between neighbouring faces a lathe shades smoothly across them.
inline constexpr float kDefaultCreaseDegrees = 50.0f;

/// A box of `size` centred on the origin whose edges and corners are rounded by `radius` (clamped
/// to half the smallest side) in `segments` steps per quarter turn. No radius or no segments: sharp.
Mesh RoundedBox(glm::vec3 size, float radius, int segments);

struct CylinderParams {
    float radiusBottom = 0.5f;
    float radiusTop = 0.5f;
    float height = 1.0f;
    int segments = 24;
    bool caps = true;
    /// Rounds the rims of the caps by this much (clamped to fit), in `bevelSegments` steps.
    float bevel = 0.0f;
    int bevelSegments = 3;
};
/// A cylinder or truncated cone standing on the y axis, centred on the origin. Without caps it is
/// an open tube.
Mesh Cylinder(const CylinderParams& params);

/// A closed cone standing on the y axis with its base centre at -height/2.
Mesh Cone(float radius, float height, int segments);

/// A sphere centred on the origin, with `segments` steps around. Latitudes below `bottomDegrees`
/// and above `topDegrees` are cut away and closed flat (0 and 90 make a hemisphere); a sweep under
/// 360 degrees leaves the sides open.
Mesh Sphere(float radius, int segments, float bottomDegrees = -90.0f, float topDegrees = 90.0f,
            float sweepDegrees = 360.0f);

/// Revolves a profile of (radius, height) points about the y axis. Walk the profile so that the
/// outside is on the right when going from the first point to the last, bottom to top; a profile
/// that starts and ends on the axis gives a closed solid, one whose last point equals its first a
/// closed ring. Corners sharper than `creaseDegrees` stay sharp.
Mesh Lathe(std::span<const glm::vec2> profile, int segments, float sweepDegrees = 360.0f,
           float creaseDegrees = kDefaultCreaseDegrees);

/// A ring about the y axis of major `radius` and tube radius `tube`; a sweep under 360 degrees
/// leaves an open arc starting on +z (a handle).
Mesh Torus(float radius, float tube, int segments, int tubeSegments, float sweepDegrees = 360.0f);

/// A flat one-sided rectangle of `size` (x, z) centred on the origin, facing +y.
Mesh Plane(glm::vec2 size);

}  // namespace nest::shapes

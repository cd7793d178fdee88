#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace nest {

class Texture;

/// How a mesh's surface answers the light, on top of its vertex colours.
struct Material {
    /// Multiplies the vertex colours (alpha is ignored: meshes are opaque).
    glm::vec4 baseColor{1.0f};
    /// Size of the highlight: low is broad and soft (fabric, wood), high is small and sharp (metal, glaze).
    float shininess = 24.0f;
    /// Strength of the highlight, 0 for none.
    float specular = 0.12f;
    /// Light given off regardless of the sun, in sRGB.
    glm::vec3 emissive{0.0f};
    /// A picture painted over the vertex colours where it is opaque (a face, a label), placed by the
    /// vertices' uv; none when null. Outside uv 0 to 1 the surface shows no picture.
    std::shared_ptr<Texture> baseMap;
    /// The part of `baseMap` that uv 0 to 1 covers (u0, v0 at the top, u1, v1), e.g. a sprite's
    /// place on an atlas page.
    glm::vec4 baseMapRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace nest

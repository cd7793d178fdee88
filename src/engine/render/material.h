#pragma once

#include <glm/glm.hpp>

namespace nest {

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
};

}  // namespace nest

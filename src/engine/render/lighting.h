#pragma once

#include <glm/glm.hpp>

namespace nest {

/// The light of a room: one sun with shadows, and soft light from the sky above and the ground
/// below. Colours are sRGB.
struct Lighting {
    /// The way the sunlight travels (from the light into the scene); need not be normalised.
    glm::vec3 sunDirection{-0.35f, -1.0f, -0.62f};
    glm::vec3 sunColor{1.0f, 0.92f, 0.8f};
    float sunIntensity = 1.1f;
    glm::vec3 skyColor{0.8f, 0.86f, 1.0f};
    glm::vec3 groundColor{0.66f, 0.54f, 0.46f};
    float ambientIntensity = 0.6f;
    /// How far from the point the camera looks at shadows are cast, in metres.
    float shadowDistance = 8.0f;
    /// Width of a shadow's soft edge, in metres.
    float shadowSoftness = 0.035f;
    /// Lets the sun reach a little way round the side facing away, for soft, toy-like shading.
    float wrap = 0.45f;
    /// Brightness of the sky's light along the silhouettes.
    float rim = 0.22f;
    float exposure = 1.0f;
};

}  // namespace nest

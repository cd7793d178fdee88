#pragma once

#include <glm/glm.hpp>

namespace nest {

/// A half-line through the world: distances along it are in world units when `direction` is a
/// unit vector.
struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, -1};

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace nest

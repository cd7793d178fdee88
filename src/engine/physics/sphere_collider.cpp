/*
 * Tests a sphere against rays and other spheres in world space, taking its centre and scaled
 * radius from the object's transform on each call.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace nest {

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const glm::vec3 toCenter = WorldCenter() - ray.origin;
    const float r = WorldRadius();
    const float along = glm::dot(toCenter, ray.direction);
    // Squared distance from the centre to the ray's line, which holds for a unit direction:
    // toCenter (3, 0, 4) along z gives 25 - 16 = 9.
    const float missBy2 = glm::dot(toCenter, toCenter) - along * along;
    if (missBy2 > r * r) return std::nullopt;
    const float half = std::sqrt(r * r - missBy2);
    // The far crossing lies behind the origin, so the whole sphere does.
    if (along + half < 0) return std::nullopt;
    return std::max(along - half, 0.0f);
}

bool SphereCollider::OverlapsSphere(glm::vec3 sphereCenter, float sphereRadius) const {
    return glm::distance(WorldCenter(), sphereCenter) <= WorldRadius() + sphereRadius;
}

glm::vec3 SphereCollider::WorldCenter() const {
    return GetTransform().TransformPoint(center);
}

float SphereCollider::WorldRadius() const {
    const glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

}  // namespace nest

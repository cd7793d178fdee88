#pragma once

#include "engine/physics/collider.h"

namespace nest {

/// A sphere (a circle, for flat boards) around a point of its object; the radius grows with the
/// object's largest scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    glm::vec3 center{0, 0, 0};

    std::optional<float> Intersect(const Ray& ray) const override;
    bool OverlapsSphere(glm::vec3 sphereCenter, float sphereRadius) const override;
    glm::vec3 WorldCenter() const override;
    float WorldRadius() const;
};

}  // namespace nest

#pragma once

#include "engine/physics/collider.h"

namespace nest {

/// A box in its object's space (turned and scaled with it). A size of zero along an axis makes a
/// flat card, which rays still hit face on.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1, 1, 1};
    glm::vec3 center{0, 0, 0};

    std::optional<float> Intersect(const Ray& ray) const override;
    bool OverlapsSphere(glm::vec3 sphereCenter, float radius) const override;
    glm::vec3 WorldCenter() const override;

private:
    /// The box in the world: unit axes and the half size along each.
    struct Oriented {
        glm::vec3 center;
        glm::vec3 axes[3];
        glm::vec3 half;
    };
    Oriented InWorld() const;
};

}  // namespace nest
